/*
 * Generates the C++ text around a converted form: the dialog class's header and source, and a
 * header for a custom widget. The names have to agree across the outputs, so the source includes
 * the header by the same ClassFileStem that forms its guard. Each writer returns the finished text
 * and leaves storing it to the caller.
 */
#include "faithful/class_writer.h"

#include <cctype>
#include <vector>

#include "appres/cpp_text.h"
#include "appres/setup_code.h"

namespace morvane::faithful {
namespace {

// "dialog130" becomes "DIALOG130_H". The cast to unsigned char is needed because toupper is
// undefined for negative char values.
std::string Guard(const std::string& stem)
{
    std::string guard;
    for (char c : stem) {
        guard += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return guard + "_H";
}

}  // namespace

std::string ClassFileStem(const std::string& className)
{
    std::string stem;
    for (char c : className) {
        stem += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return stem;
}

std::string WriteClassHeader(const DialogForm& form)
{
    const std::string& cls = form.className;
    const std::string guard = Guard(ClassFileStem(cls));
    // Ui::Class is only declared ahead, which is enough for the pointer member. Only the generated
    // source needs the ui_ header.
    return "#ifndef " + guard + "\n#define " + guard + "\n\n#include <" + form.formClass +
           ">\n\nnamespace Ui {\nclass " + cls + ";\n}\n\nclass " + cls + " : public " + form.formClass +
           "\n{\n    Q_OBJECT\n\npublic:\n    explicit " + cls + "(QWidget *parent = nullptr);\n    ~" + cls +
           "() override;\n\nprivate:\n    Ui::" + cls + " *ui;\n};\n\n#endif // " + guard + "\n";
}

std::string WriteClassSource(const DialogForm& form, const appres::DialogMenu* menu)
{
    const std::string& cls = form.className;
    // Collected first because the names are needed twice, for the include and for the setValidator
    // calls. The pointers refer into form.widgets.
    std::vector<const std::string*> digitsOnly;
    for (const FormWidget& w : form.widgets) {
        if (w.digitsOnly) {
            digitsOnly.push_back(&w.name);
        }
    }
    std::string out = "#include \"" + ClassFileStem(cls) + ".h\"\n#include \"ui_" + form.fileStem + ".h\"\n";
    out += menu == nullptr ? "\n" : appres::DialogMenuInclude() + "\n\n";
    if (!digitsOnly.empty()) {
        out += "#include <QRegularExpressionValidator>\n\n";
    }
    // setupUi has to come first in the generated constructor, as the later statements use the
    // widgets it creates.
    out += cls + "::" + cls + "(QWidget *parent)\n    : " + form.formClass + "(parent), ui(new Ui::" + cls +
           ")\n{\n    ui->setupUi(this);\n";
    if (form.contextHelp) {
        out += "    setWindowFlag(Qt::WindowContextHelpButtonHint, true);\n";
    }
    if (form.minimizeButton) {
        out += "    setWindowFlag(Qt::WindowMinimizeButtonHint, true);\n";
    }
    if (form.maximizeButton) {
        out += "    setWindowFlag(Qt::WindowMaximizeButtonHint, true);\n";
    }
    if (menu != nullptr) {
        out += appres::DialogMenuStatements(*menu);
    }
    if (!digitsOnly.empty()) {
        out += "    // Only digits may be typed, as Windows lets them be (ES_NUMBER).\n";
        // One validator serves all the digit fields and is owned by the dialog through its parent
        // argument. The pattern also accepts an empty text, so a field can be cleared.
        out +=
            "    auto *digits = new QRegularExpressionValidator(QRegularExpression(QStringLiteral(\"[0-9]*\")), "
            "this);\n";
        for (const std::string* name : digitsOnly) {
            out += "    ui->" + *name + "->setValidator(digits);\n";
        }
    }
    // Emitted last, when the generated constructor has done its other setup. A size of 300 x 200
    // with a minimum hint of 320 x 180 is fixed at 320 x 200, the larger value in each direction.
    if (IsLaidOut(form) && HasFixedSize(form)) {
        out +=
            "    // Not resizable, as in Windows: Windows' size, or what the layout needs\n"
            "    // where a font or a translation asks for more.\n"
            "    setFixedSize(size().expandedTo(minimumSizeHint()));\n";
    }
    // The Ui object is a plain struct outside Qt's parent ownership, so the destructor must delete
    // it; the widgets go with their parent.
    out += "}\n\n" + cls + "::~" + cls + "()\n{\n    delete ui;\n}\n";
    return out;
}

std::string WriteCustomWidgetHeader(const CustomWidget& widget, const std::string& windowClass)
{
    // Drops the last two characters, so the header name must end in ".h". "gauge.h" gives the
    // guard "GAUGE_H".
    std::string stem = widget.header.substr(0, widget.header.size() - 2);
    const std::string guard = Guard(stem);
    const std::string& cls = widget.className;
    // The generated class has no Q_OBJECT, so the header needs no moc step.
    return "#ifndef " + guard + "\n#define " + guard + "\n\n#include <QString>\n#include <" + widget.extends +
           ">\n\n// Stands in for the window class " + appres::CppStringLiteral(windowClass) +
           " that the application\n// registers itself; replace it with the ported control. The form gives it\n"
           "// the window text the dialog template does.\nclass " +
           cls + " : public " + widget.extends + "\n{\npublic:\n    explicit " + cls +
           "(QWidget *parent = nullptr) : " + widget.extends +
           "(parent) {}\n\n    QString text() const { return m_text; }\n"
           "    void setText(const QString &text) { m_text = text; }\n\nprivate:\n    QString m_text;\n};\n\n"
           "#endif // " +
           guard + "\n";
}

}  // namespace morvane::faithful
