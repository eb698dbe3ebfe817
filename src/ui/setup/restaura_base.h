#pragma once
// What the game tells the player about a damaged club database, and the start screen's remedy for it:
// "Restaurar base padrão", which puts the default database back into the game folder.
struct sessao;
struct lista_clubes_;
class QMessageBox;
class QWidget;

// When a new game opens: the damaged files the scan left out (once per run) and a database that offers
// no country (every time), in one notice over `pai`, not blocking. Null when there is nothing to say.
QMessageBox* avisa_base(sessao& s, const lista_clubes_& lista, QWidget* pai);

// Restores the default database of the session into its game folder (keeping the saved games and the
// options), reloads the pictures and sounds read from the folder at start-up, and tells the player how it
// went in a box over `pai`, not blocking.
QMessageBox* restaura_base(sessao& s, QWidget* pai);
