#include "mainwindow.h"
#include "ui_mainwindow.h"

void MainWindow::truba_d_n_st_set_diametrs() {}
void MainWindow::on_cmbx_material_d_n_st_currentTextChanged() {}
