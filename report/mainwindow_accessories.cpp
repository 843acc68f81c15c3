#include "mainwindow.h"
#include "ui_mainwindow.h"

// Accessory options and reserve factors only start a recalculation.
void MainWindow::on_chb_kley_prod_released() { calc_listener(); }
void MainWindow::on_chb_kley_poper_released() { calc_listener(); }
void MainWindow::on_chb_kley_ploshad_released() { calc_listener(); }
void MainWindow::on_chb_klipsi_ispolzovat_released() { calc_listener(); }
void MainWindow::on_chb_lenta_prod_released() { calc_listener(); }
void MainWindow::on_chb_lenta_poper_released() { calc_listener(); }
void MainWindow::on_kt_zapasa_ti_pokr_valueChanged(double) { calc_listener(); }
void MainWindow::on_kt_zapasa_akses_valueChanged(double) { calc_listener(); }

void MainWindow::raschet_aksessuarov() {}
