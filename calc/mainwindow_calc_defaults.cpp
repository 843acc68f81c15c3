/*
 * The four bodies do no work, and set_koefficient_teplootdachi returns 0.
 */
#include "mainwindow.h"
#include "ui_mainwindow.h"

void MainWindow::chb_sp_t_n() {}
void MainWindow::chb_sp_alpha_n() {}
void MainWindow::chb_sp_t_p() {}
double MainWindow::set_koefficient_teplootdachi(QString) { return 0; }
