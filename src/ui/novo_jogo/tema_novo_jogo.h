#pragma once
// The look shared by the new-game screens: the background tile on a dark green ground, the colours of
// panels and buttons, flags and crests as small icons, and the program's non-blocking message box.
#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <filesystem>
#include <string_view>

struct recursos_jogo;
class QMessageBox;

// Row colours of the club panels (the program's values 0x182F13 and 0x2D5B24, blue-green-red).
inline const QColor cor_linha_escolhida{0x13, 0x2F, 0x18};
inline const QColor cor_linha_clube{0x24, 0x5B, 0x2D};
inline const QColor cor_fundo_tela{0x17, 0x33, 0x14};

// The style sheet of every new-game window.
QString folha_estilo_novo_jogo();

// A window of the new-game screens: paints the dark green ground and the tile, and uses the style sheet.
class tela_fundo : public QWidget {
    Q_OBJECT
  public:
    tela_fundo(const recursos_jogo& recursos, QWidget* pai = nullptr, Qt::WindowFlags f = Qt::Window);

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    const recursos_jogo& recursos_;
};

// Colours the check boxes under `w`, which the style sheet leaves to the system's drawing; call it once
// the screen's widgets exist.
void aplica_paleta(QWidget& w);
// Paints the ground and the tile on any widget of these screens (dialogs too).
void pinta_fundo(QWidget& w, const recursos_jogo& recursos);

// A control of something still to come is shown greyed out with the hint "Disponível em breve", never
// faked; `disponivel` turns it back into a working control with no hint.
void mostra_disponibilidade(QWidget& w, bool disponivel);

// Shows a message of the program in a window-modal box that does not block (objectName
// "mensagem_novo_jogo"); it deletes itself when closed.
QMessageBox* mostra_mensagem(QWidget* pai, const QString& texto);

QString texto_qt(std::string_view utf8);

// The 18 x 18 flag of a country id (the default picture where the file is missing); null outside 0..201.
QIcon icone_bandeira(const recursos_jogo& recursos, int pais);
// A crest file drawn at 18 x 18; a null icon when the path is empty or the file unreadable.
QIcon icone_escudo(const std::filesystem::path& arquivo);
