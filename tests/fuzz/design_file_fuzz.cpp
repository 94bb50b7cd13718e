// Any bytes read as a design file give a design or a refusal: never a crash.
// A design read is written back as a file that reads as the same design, and
// that file is written back byte for byte.
#include "app/design_file.h"
#include "fuzz_support.h"

#include <QByteArray>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const zp::DesignReading reading = zp::parseDesign(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    fuzz::require(reading.design.has_value() == reading.refusal.isEmpty(), "a design, or else a refusal");
    if (!reading.design)
        return 0;
    const QByteArray written = zp::designBytes(*reading.design, reading.written);
    const zp::DesignReading again = zp::parseDesign(written);
    fuzz::require(again.design.has_value(), "a written design reads again");
    fuzz::require(*again.design == *reading.design && again.written == reading.written,
                  "the same design after writing and reading");
    fuzz::require(zp::designBytes(*again.design, again.written) == written, "the same bytes when written again");
    return 0;
}
