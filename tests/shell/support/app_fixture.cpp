#include "support/app_fixture.h"

#include <QAction>
#include <QApplication>
#include <QSettings>
#include <QStyle>

#include "res/settings_keys.h"

namespace morvane::test {

void ClearSettings()
{
    const auto store = settings::OpenSettings();
    store->clear();
    store->sync();
}

void AppTest::SetUp()
{
    ClearSettings();
}

void AppTest::TearDown()
{
    Stop();
}

bool AppTest::Start(const QStringList& arguments)
{
    app = std::make_unique<CMorvaneApp>();
    return app->InitInstance(QStringList{QStringLiteral("morvane")} + arguments);
}

void AppTest::Stop()
{
    if (app == nullptr)
        return;
    app->ExitInstance();
    app.reset();
    // The look's palette and style sheet are the application object's, which
    // outlives the test: the next test starts without them.
    qApp->setStyleSheet(QString());
    QApplication::setPalette(QApplication::style()->standardPalette());
}

void AppTest::Issue(int command)
{
    ASSERT_NE(app->MainFrame(), nullptr);
    QAction* action = app->MainFrame()->CommandAction(command);
    ASSERT_NE(action, nullptr) << command;
    ASSERT_TRUE(action->isEnabled()) << command;
    action->trigger();
}

}  // namespace morvane::test
