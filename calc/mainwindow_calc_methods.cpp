/*
 * Both bodies are empty, so calc_listener's calls change nothing here.
 */
#include "mainwindow.h"
#include "ui_mainwindow.h"

void MainWindow::nptp(bool) {}
void MainWindow::zptp(bool) {}
