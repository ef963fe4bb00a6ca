/*
 * Dialog that sets up its form when constructed and deletes it when destroyed.
 */
#include "IDD_SETTINGS.h"
#include "ui_IDD_SETTINGS.h"
IDD_SETTINGS::IDD_SETTINGS(QWidget *parent) :
	QDialog(parent),
	ui(new Ui::IDD_SETTINGS)
{
	ui->setupUi(this);
}
IDD_SETTINGS::~IDD_SETTINGS()
{
	delete ui;
}
void IDD_SETTINGS::on_pushButton_clicked()
{
}
