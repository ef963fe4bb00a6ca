/*
 * The dialog creates its form object, sets it up and deletes it.
 */
#include "_100.h"
#include "ui__100.h"
_100::_100(QWidget *parent) :
	QDialog(parent),
	ui(new Ui::_100)
{
	ui->setupUi(this);
}
_100::~_100()
{
	delete ui;
}
void _100::on_pushButton_clicked()
{
}
