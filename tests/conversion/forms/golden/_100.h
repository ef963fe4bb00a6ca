/*
 * Declares a dialog whose form type is only forward-declared, behind a pointer.
 */
#ifndef _100_H
#define _100_H
#include <QDialog>
namespace Ui {
class _100;
}
class _100 : public QDialog
{
	Q_OBJECT

public:
	explicit _100(QWidget *parent = nullptr);
	~_100();
private slots:
	void on_pushButton_clicked();
private:
	Ui::_100 *ui;
};
#endif // _100_H
