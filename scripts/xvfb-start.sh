# A private X display for the scripts that draw windows without a screen.
# Source it, then call
#   xvfb_start [SECONDS]
# It starts Xvfb on a display number the server picks itself (so two runs never
# race for one), waits until the server accepts clients (it writes its display
# number only then), at most SECONDS (default 60), and exports DISPLAY. The
# server is stopped when the script ends; a script with clean-up of its own
# calls xvfb_stop from its EXIT trap.

xvfb_pid=
xvfb_dir=

xvfb_stop() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=
  fi
  if [ -n "$xvfb_dir" ]; then
    rm -rf "$xvfb_dir"
    xvfb_dir=
  fi
}

xvfb_start() {
  local timeout=${1:-60}
  if ! command -v Xvfb >/dev/null; then
    echo "Xvfb is not installed (Debian package xvfb)" >&2
    return 1
  fi
  xvfb_dir=$(mktemp -d)
  trap xvfb_stop EXIT
  # An interrupted script still runs its EXIT trap.
  trap 'exit 130' INT
  trap 'exit 143' TERM
  Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1024x768x24}" -nolisten tcp \
    3>"$xvfb_dir/display" >"$xvfb_dir/log" 2>&1 &
  xvfb_pid=$!

  local display= deadline=$((SECONDS + timeout))
  while [ -z "$display" ]; do
    if ! kill -0 "$xvfb_pid" 2>/dev/null; then
      echo "Xvfb could not start:" >&2
      sed 's/^/  /' "$xvfb_dir/log" >&2
      xvfb_pid=
      return 1
    fi
    if [ "$SECONDS" -ge "$deadline" ]; then
      echo "Xvfb did not accept clients within $timeout s" >&2
      sed 's/^/  /' "$xvfb_dir/log" >&2
      return 1
    fi
    sleep 0.1
    # The server writes its number and a line end once it is ready; read
    # succeeds only on a whole line.
    local line
    if read -r line <"$xvfb_dir/display" && [ -n "$line" ]; then
      display=$line
    fi
  done
  export DISPLAY=":$display"
}
