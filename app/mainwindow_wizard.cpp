/*
 * These wizard hooks have empty bodies, so calling them leaves the window's state unchanged.
 */
#include "mainwindow.h"
#include "ui_mainwindow.h"

void MainWindow::init_tiles() {}
void MainWindow::start_condition() {}
void MainWindow::receiveGroup_from_MRW(QString, QString, QString) {}
