/*
 * Carries a design between a calculator's window and its file, and keeps the list of recent files
 * in the user's settings. Saving collects the window's state into a design, writes it, and only
 * then updates the window's path and the list. Filling puts a design already read into the window;
 * a note about differing results and the opening of the sheet wait until the window is visible.
 */
#include "app/design_window.h"

#include "app/calculator_window.h"
#include "app/calculators/calculators.h"
#include "app/platform.h"
#include "app/sheet/design_sheet.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QSettings>
#include <QSignalBlocker>
#include <QTimer>

#include <functional>

namespace zp {

namespace {

// Runs `action` once the window is on the screen: at once when it is, else
// when it is next shown (a design opened for a calculator that runs later).
class WhenShown : public QObject {
public:
    // Either way the action runs from the event loop, not inside this call. The window is the
    // timer's context and the waiting object's parent, so destroying the window drops the action.
    static void run(QWidget &window, std::function<void()> action)
    {
        if (window.isVisible()) {
            QTimer::singleShot(0, &window, std::move(action));
            return;
        }
        window.installEventFilter(new WhenShown(window, std::move(action)));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            // After the show has settled: a box over a window that is still being shown lands anywhere.
            QTimer::singleShot(0, watched, std::move(action_));
            // One show is enough: the action has been moved out, so a later Show event must not
            // come here again.
            watched->removeEventFilter(this);
            // Deleted later because this object's own method is still running.
            deleteLater();
        }
        return false;
    }

private:
    WhenShown(QWidget &window, std::function<void()> action) : QObject(&window), action_(std::move(action)) {}
    std::function<void()> action_;
};

const QString kSettings = QString::fromLatin1(kSettingsName);
const QString kRecentKey = QStringLiteral("recentDesigns");

void storeRecent(const QStringList &paths)
{
    QSettings store(kSettings, kSettings);
    store.setValue(kRecentKey, paths);
}

} // namespace

Design designOfWindow(const CalculatorWindow &window)
{
    std::vector<QString> texts;
    for (const QLineEdit *field : window.inputFields())
        texts.push_back(field->text());
    // The window may have no sheet yet; that counts as a closed one.
    const DesignSheet *sheet = window.designSheet();
    Design design = designFromTexts(window.calculator(), texts, window.sheetSeries(), sheet && sheet->isVisible());
    design.drivers = window.sheetDrivers();
    design.curves = window.sheetCurves();
    return design;
}

bool saveDesign(CalculatorWindow &window, QWidget *over)
{
    const QString proposed = window.designPath().isEmpty()
        ? QDir::home().filePath(proposedDesignName(window.windowTitle(), QDate::currentDate()))
        : window.designPath();
    const QString path = platform().askSaveFileName(over, proposed);
    if (path.isEmpty())
        return false;
    if (const QString error = saveDesignFile(path, designOfWindow(window)); !error.isEmpty()) {
        platform().showFault(over, error);
        return false;
    }
    window.setDesignPath(path);
    rememberDesign(path);
    return true;
}

QString differingResultsNote()
{
    return QStringLiteral("Výsledky se liší od uložených v souboru: program mezitím mohl opravit některé pravidlo.");
}

void fillWindow(CalculatorWindow &window, const Design &design, const QString &path)
{
    // All texts first, then one recalculation: field by field, a mix of the
    // old and the new texts could stop on a fault that neither design has.
    const std::vector<QLineEdit *> &fields = window.inputFields();
    // Stops at the shorter of the two lists, so neither is read past its end.
    for (std::size_t i = 0; i < fields.size() && i < design.inputs.size(); ++i) {
        // Blocked signals keep setText from setting off a recalculation for each field.
        const QSignalBlocker quiet(fields[i]);
        fields[i]->setText(design.inputs[i]);
    }
    window.recalculate();
    window.setSheetSeries(design.series);
    window.setSheetCurves(design.curves);
    window.setSheetDrivers(design.drivers);
    window.setDesignPath(path);

    // The actions below can run long after this function has returned, so they hold a pointer that
    // becomes null if the window is destroyed.
    const QPointer<CalculatorWindow> shown(&window);
    // A design without stored results has nothing to compare, so no note appears.
    if (design.results && *design.results != recalculatedResults(design))
        WhenShown::run(window, [shown] {
            if (shown)
                platform().showNote(shown, differingResultsNote());
        });
    if (design.sheetOpen)
        WhenShown::run(window, [shown] {
            if (shown && shown->isVisible())
                shown->showDesignSheet();
        });
}

QStringList recentDesigns()
{
    QStringList paths = QSettings(kSettings, kSettings).value(kRecentKey).toStringList();
    paths.removeAll(QString());
    paths.removeDuplicates();
    return paths.mid(0, kRecentDesigns);
}

// An absolute path keeps its meaning when a later run starts in another folder. A path already
// listed moves to the front; with eight others stored, a new one makes nine and the oldest is cut.
void rememberDesign(const QString &path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList paths = recentDesigns();
    paths.removeAll(absolute);
    paths.prepend(absolute);
    storeRecent(paths.mid(0, kRecentDesigns));
}

void forgetDesign(const QString &path)
{
    QStringList paths = recentDesigns();
    paths.removeAll(path);
    // Entries are stored as absolute paths, so a relative one given here must be removed in that
    // form too.
    paths.removeAll(QFileInfo(path).absoluteFilePath());
    storeRecent(paths);
}

} // namespace zp
