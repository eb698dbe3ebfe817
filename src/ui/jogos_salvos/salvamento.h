#pragma once
// Saving from the screens: the first save of a game asks for its name ("Salvar jogo"); every later one
// replaces the same file silently. A failure shows the save error in a box; the file that was there stays.
#include <QMessageBox>
#include <functional>

struct sessao;
class QWidget;
class dialogo_nome_jogo;

using ao_abrir_nome_jogo_fn = std::function<void(dialogo_nome_jogo&)>;

// Saves the session's game below its game folder. `ao_abrir` is called on the save-name dialog once it
// is open (tests drive it). True when the file was written; false when the name was not given or the
// writing failed (the error box, objectName "erro_salvar", is then open on `pai`).
bool salva_jogo_qt(sessao& s, QWidget* pai, const ao_abrir_nome_jogo_fn& ao_abrir = {});
