#include "mainwindow.h"
#include "ui_mainwindow.h"

void MainWindow::calc_listener() {}
void MainWindow::get_pokritie_name() {}
