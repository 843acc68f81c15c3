#ifndef APP_WINDOW_OSTANOVKI_TAB_H
#define APP_WINDOW_OSTANOVKI_TAB_H

class QWidget;

// A row of radio buttons is one Tab stop, and the arrow keys move inside it: the stop is the row's checked
// button, or its first usable one when the checked button is disabled or hidden (a tank's orientation row
// disables "horizontal"). Every other button of the row keeps focus by click only. Rows are the button groups
// and, for buttons in none, the auto-exclusive buttons of one parent, as Qt makes them exclusive.
// Qt moves the stop only when a button of the row gets the focus, so a stop left on a button that the program
// has since disabled would shut the whole row out of the Tab order; the window sets the stops anew before
// every Tab move.
void ostanovki_perekluchateley(QWidget *okno);

#endif
