/*
 * Sizing adds nothing of its own here: resize events go straight to QMainWindow.
 */
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QResizeEvent>

void MainWindow::init_window_size() {}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
}
