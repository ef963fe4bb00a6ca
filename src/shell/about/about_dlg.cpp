/*
 * Builds the About box once, in its constructor, from fixed rectangles in dialog units. Scaled
 * turns each rectangle into pixels, and the widgets are placed by hand with no layout manager.
 * Every child gets the dialog as parent, so Qt deletes it with the dialog.
 */
#include "about/about_dlg.h"

#include <QLabel>
#include <QPushButton>
#include <QRect>

#include "res/command_icons.h"

namespace morvane {
namespace {

// Dialog units become pixels by this factor, as the converter lays out forms.
constexpr int kDialogUnitScale = 2;

struct TemplateRect {
    int x, y, cx, cy;
};

// The dialog template, in dialog units.
constexpr TemplateRect kDialogSize{0, 0, 222, 87};
constexpr TemplateRect kIconRect{14, 14, 20, 20};
constexpr TemplateRect kVersionRect{42, 14, 114, 8};
constexpr TemplateRect kNoticeRect{42, 26, 165, 35};
constexpr TemplateRect kOkRect{165, 66, 50, 14};

// Position and size take the same factor: the OK button at 165, 66 with size 50 by 14 lands at
// 330, 132 with 100 by 28 pixels.
QRect Scaled(const TemplateRect& rect)
{
    return QRect(rect.x * kDialogUnitScale, rect.y * kDialogUnitScale, rect.cx * kDialogUnitScale,
                 rect.cy * kDialogUnitScale);
}

QLabel* AddText(QWidget* dialog, const char* name, const char* text, const TemplateRect& rect)
{
    auto* label = new QLabel(QString::fromUtf8(text), dialog);
    label->setObjectName(QString::fromLatin1(name));
    // Without this QLabel guesses the format and could render text that looks like markup as rich
    // text.
    label->setTextFormat(Qt::PlainText);
    // QLabel centres text vertically by default; top alignment starts it at the template's y
    // position.
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(Scaled(rect));
    return label;
}

}  // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent)
{
    // A caption with a system menu and a close box; no sizing, no minimising.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QString::fromLatin1(kAboutCaption));
    setModal(true);
    // Nothing rearranges the children on a resize, so the window is held at 444 by 174 pixels.
    setFixedSize(Scaled(kDialogSize).size());

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("icon"));
    icon->setGeometry(Scaled(kIconRect));
    icon->setPixmap(ApplicationIcon().pixmap(Scaled(kIconRect).size()));

    AddText(this, "version", kAboutVersion, kVersionRect);
    AddText(this, "notice", kAboutNotice, kNoticeRect);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setGeometry(Scaled(kOkRect));
    ok->setDefault(true);
    ok->setFocus();
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace morvane
