// What every window test needs: the offscreen platform, a recording stand-in
// for the beep, the fault box and help, and a guard that fails a test (rather
// than hanging it) when a modal window stays open.
#pragma once

#include "app/calculator_window.h"
#include "app/calculators/calculators.h"
#include "app/platform.h"
#include "app/window_setup.h"
#include "calc/measurement_file.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>
#include <vector>

namespace zp::test {

class RecordingPlatform : public Platform {
public:
    void beep() override { ++beeps; }
    void showFault(QWidget *, const QString &message) override { faults.push_back(message); }
    void showHelpTopic(QWidget *, int helpNumber) override { helpTopics.push_back(helpNumber); }
    void quitHelp() override { ++helpQuits; }
    // Answers with `saveAs` (empty: cancelled), and remembers what was proposed.
    QString askSaveFileName(QWidget *, const QString &proposed) override
    {
        proposedFileNames.push_back(proposed);
        return saveAs;
    }
    // Answers with `openFrom` (empty: cancelled), and remembers the folder offered.
    QString askOpenFileName(QWidget *, const QString &folder) override
    {
        offeredFolders.push_back(folder);
        return openFrom;
    }
    // Answers with `measurementFrom` (empty: cancelled), and remembers what was asked for.
    QString askMeasurementFileName(QWidget *, MeasurementKind kind, const QString &) override
    {
        measurementRequests.push_back(kind);
        return measurementFrom;
    }
    void showNote(QWidget *, const QString &message) override { notes.push_back(message); }
    // Prints into `printTo` as PDF; cancels when it is empty.
    bool askPrinter(QWidget *, QPrinter &printer) override
    {
        ++printerRequests;
        if (printTo.isEmpty())
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printTo);
        return true;
    }

    int beeps = 0;
    std::vector<QString> faults;
    std::vector<int> helpTopics;
    int helpQuits = 0;
    QString saveAs;
    std::vector<QString> proposedFileNames;
    QString openFrom;
    std::vector<QString> offeredFolders;
    std::vector<QString> notes;
    QString measurementFrom;
    std::vector<MeasurementKind> measurementRequests;
    QString printTo;
    int printerRequests = 0;
};

// Closes a modal window that stays open longer than a test should need, and
// remembers that it had to.
class ModalGuard : public QObject {
public:
    ModalGuard()
    {
        connect(&timer_, &QTimer::timeout, this, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (modal != seen_) {
                seen_ = modal;
                ticks_ = 0;
            } else if (modal && ++ticks_ > 20) {
                tripped = true;
                modal->close();
            }
        });
        timer_.setObjectName(QStringLiteral("modal guard")); // the tests' own, told apart from the program's
        timer_.start(250);
    }
    bool tripped = false;

private:
    QTimer timer_;
    QWidget *seen_ = nullptr;
    int ticks_ = 0;
};

// Installs the recording platform and the modal guard for the lifetime of a test.
struct RecordingScope {
    RecordingScope() { setPlatform(&recorder); }
    ~RecordingScope() { setPlatform(nullptr); }
    RecordingPlatform recorder;
    ModalGuard guard;
};

// A window of the program as the program makes it: a calculator from its
// row of the table, any other window by itself.
template <class Window>
std::unique_ptr<Window> makeWindow()
{
    if constexpr (std::is_base_of_v<CalculatorWindow, Window> && !std::is_default_constructible_v<Window>) {
        const QByteArray name = QByteArray(Window::staticMetaObject.className()).split(':').last();
        const Calculator *row = calculatorOfClass(std::string_view(name.constData(), std::size_t(name.size())));
        if (!row)
            qFatal("no calculator of class %s", name.constData());
        return std::make_unique<Window>(*row);
    } else {
        return std::make_unique<Window>();
    }
}

// One window per test, shown and active, with the recording platform.
template <class Window>
struct WindowUnderTest {
    std::unique_ptr<RecordingScope> scope;
    std::unique_ptr<Window> window;

    bool open()
    {
        scope = std::make_unique<RecordingScope>();
        window = makeWindow<Window>();
        window->show();
        return QTest::qWaitForWindowActive(window.get());
    }
    QLineEdit *field(const char *name) const { return window->template findChild<QLineEdit *>(QString::fromLatin1(name)); }

    // Replaces the field's text by typing, as a user would.
    void type(const char *name, const QString &text) const
    {
        QLineEdit *edit = field(name);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }

    // Replaces the field's text by pasting, as a user would with Shift+Insert.
    void paste(const char *name, const QString &text) const
    {
        QGuiApplication::clipboard()->setText(text);
        QLineEdit *edit = field(name);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
    }

    // False when a modal window had to be closed by the guard.
    bool close()
    {
        window.reset();
        const bool clean = !scope->guard.tripped;
        scope.reset();
        return clean;
    }
};

} // namespace zp::test

#define ZP_UI_TEST_MAIN(TestClass)                                                                 \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                       \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                               \
        /* The settings (recent designs, the sheets' drivers) of the test's own, never the user's. */ \
        const QTemporaryDir settings;                                                              \
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));                            \
        /* Czech, the program's own language, whatever the session running the tests speaks. */   \
        qputenv("LANGUAGE", "cs");                                                                 \
        QApplication app(argc, argv);                                                              \
        zp::prepareApplication();                                                                  \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
