#include "app/form_facts.h"

#include "app/calculators/calculators.h"
#include "app/language.h"

#include <QCoreApplication>

#include <QDir>
#include <QFile>
#include <QHash>
#include <QXmlStreamReader>

#include <algorithm>
#include <map>
#include <string>

namespace zp {

namespace {

// A control as its form states it.
struct FormWidget {
    QString className; // "QLineEdit", "zp::TLrsBmp"
    QString name;
    int parent = -1;   // index of the widget it lies in; -1 for the window itself
    QPoint offset;     // its geometry's corner, relative to the parent
    QHash<QString, QString> properties; // the value's text; a rect's is left out
};

struct Form {
    QString path;
    QString className;               // the form's <class>: uic's context for its texts
    std::vector<FormWidget> widgets; // in the form's order, the window first
};

// A property's value: the text of its one element (<string>, <cstring>,
// <number> …); for a <rect> its corner goes to the widget's offset.
void readProperty(QXmlStreamReader &xml, FormWidget &widget)
{
    const QString name = xml.attributes().value(QLatin1String("name")).toString();
    if (!xml.readNextStartElement())
        return; // an empty property
    if (xml.name() == QLatin1String("rect")) {
        QPoint corner;
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("x"))
                corner.setX(xml.readElementText().toInt());
            else if (xml.name() == QLatin1String("y"))
                corner.setY(xml.readElementText().toInt());
            else
                xml.skipCurrentElement();
        }
        if (name == QLatin1String("geometry"))
            widget.offset = corner;
    } else {
        widget.properties.insert(name, xml.readElementText(QXmlStreamReader::IncludeChildElements));
    }
    xml.skipCurrentElement(); // to the property's end
}

// The widget whose start the reader stands at, and every widget inside it,
// also those a layout holds.
void readWidget(QXmlStreamReader &xml, int parent, std::vector<FormWidget> &widgets)
{
    const int index = int(widgets.size());
    widgets.push_back({xml.attributes().value(QLatin1String("class")).toString(),
                       xml.attributes().value(QLatin1String("name")).toString(), parent, {}, {}});
    auto readChildren = [&](auto &self) -> void {
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("property"))
                readProperty(xml, widgets[std::size_t(index)]);
            else if (xml.name() == QLatin1String("widget"))
                readWidget(xml, index, widgets);
            else if (xml.name() == QLatin1String("layout") || xml.name() == QLatin1String("item"))
                self(self);
            else
                xml.skipCurrentElement();
        }
    };
    readChildren(readChildren);
}

Form readForm(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("%s: %s", qPrintable(path), qPrintable(file.errorString()));
    QXmlStreamReader xml(&file);
    Form form{path, {}, {}};
    if (xml.readNextStartElement() && xml.name() == QLatin1String("ui"))
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("widget") && form.widgets.empty())
                readWidget(xml, -1, form.widgets);
            else if (xml.name() == QLatin1String("class"))
                form.className = xml.readElementText();
            else
                xml.skipCurrentElement();
        }
    if (xml.hasError() || form.widgets.empty())
        qFatal("%s: line %lld: not a form: %s", qPrintable(path), xml.lineNumber(), qPrintable(xml.errorString()));
    return form;
}

// Where a widget lies in the window: its corner through every parent's
// corner. The window's own geometry places the window, not its controls.
QPoint positionOf(const Form &form, int index)
{
    QPoint position;
    for (; index > 0; index = form.widgets[std::size_t(index)].parent)
        position += form.widgets[std::size_t(index)].offset;
    return position;
}

FieldFacts fieldFacts(const Form &form, std::string_view name)
{
    const QString fieldName = QString::fromLatin1(name.data(), qsizetype(name.size()));
    const auto &widgets = form.widgets;
    const auto field = std::ranges::find(widgets, fieldName, &FormWidget::name);
    if (field == widgets.end())
        qFatal("%s: the form has no field %s", qPrintable(form.path), qPrintable(fieldName));
    FieldFacts facts{fieldName, {}, field->properties.value(QStringLiteral("accessibleDescription")),
                     32767, positionOf(form, int(field - widgets.begin()))};
    if (const auto length = field->properties.constFind(QStringLiteral("maxLength"));
        length != field->properties.constEnd())
        facts.maxLength = length->toInt();
    // The first label in the form's order that names the field its buddy, as
    // a search of the window's labels finds it.
    const auto label = std::ranges::find_if(
        widgets, [&](const FormWidget &w) { return w.properties.value(QStringLiteral("buddy")) == fieldName; });
    if (label != widgets.end())
        facts.caption = label->properties.value(QStringLiteral("text"));
    return facts;
}

// The schematic: the picture of the form's bitmap control, the one a search
// of the window's children finds first (its own children before theirs).
QString pictureOf(const Form &form)
{
    const auto isBitmap = [](const FormWidget &w) { return w.className == QLatin1String("zp::TLrsBmp"); };
    for (int parent = 0; parent < int(form.widgets.size()); ++parent) {
        const auto &widgets = form.widgets;
        const auto child = std::ranges::find_if(
            widgets, [&](const FormWidget &w) { return w.parent == parent && isBitmap(w); });
        if (child != widgets.end())
            return child->properties.value(QStringLiteral("Picture"));
    }
    return {};
}

// The facts in the language installed: the window's title, the captions and
// the units are translated as uic's retranslateUi translates the window's,
// under the form's class; Czech, as the form holds them, stays as it is.
FormFacts factsOf(const Calculator &row, const Form &form)
{
    const QByteArray context = form.className.toUtf8();
    const auto spoken = [&](const QString &czech) {
        return czech.isEmpty() ? czech : QCoreApplication::translate(context.constData(), czech.toUtf8().constData());
    };
    FormFacts facts;
    facts.caption = spoken(form.widgets.front().properties.value(QStringLiteral("windowTitle")));
    for (std::string_view name : row.inputs)
        facts.inputs.push_back(fieldFacts(form, name));
    for (std::string_view name : row.results)
        facts.results.push_back(fieldFacts(form, name));
    for (std::vector<FieldFacts> *fields : {&facts.inputs, &facts.results})
        for (FieldFacts &field : *fields) {
            field.caption = spoken(field.caption);
            field.unit = spoken(field.unit);
        }
    facts.picture = pictureOf(form);
    return facts;
}

using FactsByClass = std::map<std::string, FormFacts, std::less<>>;

// Every calculator's facts, by window class, in the language installed when
// they are first asked for. A form is found by its window's name, which is
// the window class, as uic names the class it makes.
FactsByClass readAllFacts()
{
    FactsByClass byClass;
    std::map<QString, Form> forms;
    const QDir folder(QStringLiteral(":/forms"));
    for (const QString &entry : folder.entryList({QStringLiteral("*.ui")}, QDir::Files)) {
        Form form = readForm(folder.filePath(entry));
        forms.emplace(form.widgets.front().name, std::move(form));
    }
    for (const Calculator &row : calculators()) {
        const QString windowClass = QString::fromLatin1(row.windowClass.data(), qsizetype(row.windowClass.size()));
        const auto form = forms.find(windowClass);
        if (form == forms.end())
            qFatal("no form of the window %s", qPrintable(windowClass));
        byClass.emplace(std::string(row.windowClass), factsOf(row, form->second));
    }
    return byClass;
}

// Read once per language: the translation of a language never changes in a run.
const FactsByClass &allFacts()
{
    if (installedLanguage() == Language::English) {
        static const FactsByClass english = readAllFacts();
        return english;
    }
    static const FactsByClass czech = readAllFacts();
    return czech;
}

} // namespace

const FormFacts &formFacts(const Calculator &row)
{
    const auto &facts = allFacts();
    const auto found = facts.find(row.windowClass);
    if (found == facts.end())
        qFatal("no form of the window %.*s", int(row.windowClass.size()), row.windowClass.data());
    return found->second;
}

std::vector<FieldFacts> sortedOnScreen(std::span<const FieldFacts> fields)
{
    std::vector<FieldFacts> sorted(fields.begin(), fields.end());
    std::ranges::stable_sort(sorted, {}, [](const FieldFacts &f) { return std::pair(f.position.y(), f.position.x()); });
    return sorted;
}

} // namespace zp
