// The pictures live in the shell library's resource file; the library is
// static, so the resources are registered explicitly before the first use.
#include "res/command_icons.h"

#include <QString>

#include "res/command_ids.h"

static void RegisterShellResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(morvane);
        return true;
    }();
    (void)registered;
}

namespace morvane {
namespace {

struct CommandPicture {
    int command;
    const char* name;  // file base name under :/morvane/toolbar/
};

// The eight images of the standard toolbar, in its button order.
constexpr CommandPicture kPictures[] = {
    {ids::kFileNew, "new"},   {ids::kFileOpen, "open"},   {ids::kFileSave, "save"},   {ids::kEditCut, "cut"},
    {ids::kEditCopy, "copy"}, {ids::kEditPaste, "paste"}, {ids::kFilePrint, "print"}, {ids::kAppAbout, "about"},
};

constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256};

}  // namespace

QIcon ApplicationIcon()
{
    RegisterShellResources();
    QIcon icon;
    for (int size : kIconSizes)
        icon.addFile(QStringLiteral(":/morvane/icons/morvane-%1.png").arg(size), QSize(size, size));
    return icon;
}

QIcon CommandIcon(int command)
{
    RegisterShellResources();
    for (const CommandPicture& picture : kPictures) {
        if (picture.command == command) {
            const QString base = QStringLiteral(":/morvane/toolbar/") + QLatin1String(picture.name);
            QIcon icon(base + QStringLiteral(".png"));
            icon.addFile(base + QStringLiteral("@2x.png"), QSize(32, 32));
            return icon;
        }
    }
    return QIcon();
}

}  // namespace morvane
