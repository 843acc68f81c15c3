#ifndef APP_WINDOW_ZAPUSK_H
#define APP_WINDOW_ZAPUSK_H

// How the calculator's application object is set up: what is set before the QApplication is made, what
// after, and what is taken back once the first window is on the screen. The program's main and the
// benchmark's start-up child both go through these.

// Before the QApplication exists.
void podgotovit_zapusk();

// Once the QApplication exists, before the first window.
void nastroit_prilozhenie();

// Once the first window has been shown.
void okno_pokazano();

#endif
