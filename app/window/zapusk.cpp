#include "app/window/zapusk.h"

#include <QApplication>
#include <QFont>
#include <QtGlobal>

void podgotovit_zapusk()
{
    // Font point sizes are turned into pixels at 96 dpi; the screen's logical dpi is still read for the window size.
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);
    // The window is drawn by the raster engine alone. Without this the X11 platform loads the OpenGL driver
    // when the first window is created, only to look at its visuals: about a fifth of the start-up time.
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
}

void nastroit_prilozhenie()
{
    // The form is laid out for a 9 pt Arial-sized font (Liberation Sans on Linux); wider desktop
    // defaults would cut its two-line captions.
    QApplication::setFont(QFont(QStringLiteral("Arial"), 9));
}
