#include "app/window/zapusk.h"

#include <QApplication>
#include <QFont>
#include <QtGlobal>

#include <signal.h>

namespace {

const char *const gl_peremennaya = "QT_XCB_GL_INTEGRATION";
// Whether the variable above was set here rather than by the user.
bool gl_vyklyuchen_zdes = false;

// The signal's handler does nothing: the call that raised it fails with its own error.
extern "C" void propustit_signal(int) {}

} // namespace

void podgotovit_zapusk()
{
    // Font point sizes are turned into pixels at 96 dpi; the screen's logical dpi is still read for the window size.
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);
    // The window is drawn by the raster engine alone. Without this the X11 platform loads the OpenGL driver
    // when the first window is created, only to look at its visuals: about a fifth of the start-up time.
    if (!qEnvironmentVariableIsSet(gl_peremennaya)) {
        qputenv(gl_peremennaya, "none");
        gl_vyklyuchen_zdes = true;
    }
    // Under a file-size limit (ulimit -f) a write past it raises SIGXFSZ, whose default ends the program at
    // once, with everything typed. Caught, the write fails with EFBIG like any other, and the report says so.
    // Caught rather than ignored: an ignored signal stays ignored in the programs started from here (the
    // launcher that opens a report, and what it starts), a caught one is theirs again from their start.
    struct sigaction deystvie = {};
    deystvie.sa_handler = propustit_signal;
    sigemptyset(&deystvie.sa_mask);
    deystvie.sa_flags = SA_RESTART;
    sigaction(SIGXFSZ, &deystvie, nullptr);
}

void nastroit_prilozhenie()
{
    // The form is laid out for a 9 pt Arial-sized font (Liberation Sans on Linux); wider desktop
    // defaults would cut its two-line captions.
    QApplication::setFont(QFont(QStringLiteral("Arial"), 9));
}

void okno_pokazano()
{
    // The platform has read the variable when it made the window. Taken back, so that the programs this one
    // starts (the word processor that opens a report) do not inherit it.
    if (gl_vyklyuchen_zdes) {
        qunsetenv(gl_peremennaya);
        gl_vyklyuchen_zdes = false;
    }
}
