/*
 * The constructor's call here changes nothing, since the body is empty.
 */
#include "mainwindow.h"
#include "ui_mainwindow.h"

void MainWindow::init_settlements() {}
