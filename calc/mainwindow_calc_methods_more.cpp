/*
 * All six bodies are empty, so calc_listener's calls change nothing here.
 */
#include "mainwindow.h"
#include "ui_mainwindow.h"

void MainWindow::pkvvp(bool) {}
void MainWindow::ztnp(bool) {}
void MainWindow::zsptv(bool) {}
void MainWindow::zvpdvtz(bool) {}
void MainWindow::zvonve(bool) {}
void MainWindow::pkvvpo(bool) {}
