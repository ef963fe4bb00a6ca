// The application's commands, menus and tool bars, converted from its resource script.
#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QAction;
class QMenu;
class QMenuBar;
class QToolBar;
class QWidget;

class ApplicationActions : public QObject
{
    Q_OBJECT

public:
    explicit ApplicationActions(QObject* parent = nullptr);

    // Menus and tool bars by their name in the script ("IDR_MAINFRAME", "130").
    void fillMenuBar(QMenuBar* bar, const QString& menuName) const;
    QMenu* createMenu(const QString& menuName, QWidget* parent) const;
    QToolBar* createToolBar(const QString& toolbarName, QWidget* parent) const;
    QList<QAction*> allActions() const;

    // Gives a dialog the menu its template names, above its controls.
    static void attachMenuBar(QWidget* window, const QString& menuName);

    QAction* actionFileNew = nullptr;
    QAction* actionFileOpen = nullptr;
    QAction* actionFileMruFile1 = nullptr;
    QAction* actionAppExit = nullptr;
    QAction* actionViewStatusBar = nullptr;
    QAction* actionEditCut = nullptr;
    QAction* actionEditPaste = nullptr;
};
