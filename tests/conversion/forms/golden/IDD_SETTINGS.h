/*
 * Declares a dialog that holds its form by pointer, so a forward declaration is enough here.
 */
#ifndef IDD_SETTINGS_H
#define IDD_SETTINGS_H
#include <QDialog>
namespace Ui {
class IDD_SETTINGS;
}
class IDD_SETTINGS : public QDialog
{
	Q_OBJECT

public:
	explicit IDD_SETTINGS(QWidget *parent = nullptr);
	~IDD_SETTINGS();
private slots:
	void on_pushButton_clicked();
private:
	Ui::IDD_SETTINGS *ui;
};
#endif // IDD_SETTINGS_H
