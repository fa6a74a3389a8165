#include "app/mainwindow.h"

void MainWindow::on_buttonSerialConvert_clicked()
{
    // A window already open stays as it is.
    serialConverter.show();
}
