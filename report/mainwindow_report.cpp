/*
 * Holds one slot with an empty body, so it does nothing.
 */
#include "mainwindow.h"
#include "ui_mainwindow.h"

void MainWindow::on_pushButton_released() {}
