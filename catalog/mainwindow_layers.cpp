/*
 * These MainWindow members have empty bodies: a text change in a layer box, a release of the check
 * box or a call to the setter ignores its arguments, alters no state and starts no layer pass.
 */
#include "mainwindow.h"
#include "ui_mainwindow.h"

void MainWindow::set_values_cmbx_ins_vnutrenniy_sloy(double, double, double, double, double) {}
void MainWindow::on_chb_ins_vnutrenniy_sloy_released() {}
void MainWindow::on_cmbx_ins_vnutrenniy_sloy_name_currentTextChanged(const QString &) {}
void MainWindow::on_cmbx_ins_vnutrenniy_sloy_tiporazmer_currentTextChanged(const QString &) {}
void MainWindow::on_cmbx_ins_sredniy_sloy_name_currentTextChanged(const QString &) {}
void MainWindow::on_cmbx_ins_sredniy_sloy_tiporazmer_currentTextChanged(const QString &) {}
void MainWindow::on_cmbx_ins_narujniy_sloy_name_currentTextChanged(const QString &) {}
void MainWindow::on_cmbx_ins_narujniy_sloy_tiporazmer_currentTextChanged(const QString &) {}
