#include "forms/dialog_class.h"

#include <span>
#include <string_view>

namespace morvane {
namespace {

// Every "%s" stands for the dialog's name, which also names the class, the
// Ui class of its form and the include guard. The slot is declared in every
// class, whether or not the form has a pushButton.
constexpr std::string_view kHeaderLines[] = {
    "#ifndef %s_H\n",
    "#define %s_H\n",
    "#include <QDialog>\n",
    "namespace Ui {\n",
    "class %s;\n",
    "}\n",
    "class %s : public QDialog\n",
    "{\n",
    "\tQ_OBJECT\n\n",
    "public:\n",
    "\texplicit %s(QWidget *parent = nullptr);\n",
    "\t~%s();\n",
    "private slots:\n",
    "\tvoid on_pushButton_clicked();\n",
    "private:\n",
    "\tUi::%s *ui;\n",
    "};\n",
    "#endif // %s_H\n",
};

constexpr std::string_view kSourceLines[] = {
    "#include \"%s.h\"\n",
    "#include \"ui_%s.h\"\n",
    "%s::%s(QWidget *parent) :\n",
    "\tQDialog(parent),\n",
    "\tui(new Ui::%s)\n",
    "{\n",
    "\tui->setupUi(this);\n",
    "}\n",
    "%s::~%s()\n",
    "{\n",
    "\tdelete ui;\n",
    "}\n",
    "void %s::on_pushButton_clicked()\n",
    "{\n",
    "}\n",
};

void WriteClassFile(OutputTarget& target, const DialogInfo& dialog, std::string_view extension,
                    std::span<const std::string_view> lines)
{
    OutputFile file(target, dialog.name, extension);
    if (!file.IsOpen()) {
        return;
    }
    for (const auto line : lines) {
        // No line names the dialog more than twice.
        PrintToFile(file, line, {dialog.name, dialog.name});
    }
    file.Close();
}

}  // namespace

void WriteDialogHeader(OutputTarget& target, const DialogInfo& dialog)
{
    WriteClassFile(target, dialog, ".h", kHeaderLines);
}

void WriteDialogSource(OutputTarget& target, const DialogInfo& dialog)
{
    WriteClassFile(target, dialog, ".cpp", kSourceLines);
}

}  // namespace morvane
