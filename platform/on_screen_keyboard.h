#pragma once
// The phone's own keyboard for a text field. On the desktop typing needs nothing. In the browser
// the canvas is no editable element, so no keyboard would open: the page keeps a real text
// input that Show focuses (its typing reaches the game as SDL's text events) and Hide blurs.
class OnScreenKeyboard {
public:
    static void Show();
    static void Hide();
};
