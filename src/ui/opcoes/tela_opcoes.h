#pragma once
// The options screen "Opções", opened during a game with F3 or the options command: match speeds,
// automatic saving, what the match days show, contract notices, sounds, list colours, the scoreboard
// highlight, the continental cups and the leagues shown without human clubs. Every change goes at once
// to the game in progress and to its key in the options file; the leagues ticked live only in the game.
#include "opcoes/amostra_cor.h"

#include <QDialog>
#include <array>
#include <functional>
#include <string_view>

struct sessao;
class QCheckBox;
class QComboBox;
class QRadioButton;
class botao_imagem;
class lista_paises;
class tela_cores_lista;

class tela_opcoes : public QDialog {
    Q_OBJECT
  public:
    tela_opcoes(sessao& s, QWidget* pai = nullptr);

    // The chooser handed to the list-colour screen (the system colour chooser unless a test puts another).
    void define_escolhedor_cor(escolhedor_cor f) { escolhedor_ = std::move(f); }
    // Runs on the list-colour screen just before it is shown, modal (tests drive it from here).
    void define_ao_abrir_cores(std::function<void(tela_cores_lista&)> f) { ao_abrir_cores_ = std::move(f); }
    // "Cores de fundo da Lista", modal.
    void abre_cores_lista();
    // Clicks on a scoreboard swatch: colour 1 black, 2 navy, 3 maroon.
    void escolhe_cor_placar(int cor);

    lista_paises* lista_ligas() const { return ligas_; }
    amostra_cor* amostra_placar(int cor) const;

  signals:
    // "Usar cores na lista de jogadores" changed, or the list colours changed while it is on:
    // the opener redraws its player list.
    void lista_mudou();

  protected:
    // Only the close picture and Esc close the screen; the window system's close (Alt+F4) is ignored.
    void closeEvent(QCloseEvent* e) override;
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent* e) override;

  private:
    QWidget* monta_jogo();
    QWidget* monta_listas();
    QWidget* monta_placar();
    QWidget* monta_continentais();
    QWidget* monta_ligas();
    QComboBox* lista_escolhas(const QStringList& itens, const char* nome, int atual);
    QCheckBox* caixa(const QString& texto, const char* nome, std::uint8_t& campo, const char* chave);
    void grava(std::string_view chave, std::string_view valor);
    void grava_numero(std::string_view chave, int valor);
    void marca_ligas();

    sessao& sessao_;
    escolhedor_cor escolhedor_ = escolhe_cor_sistema;
    std::function<void(tela_cores_lista&)> ao_abrir_cores_;
    std::array<amostra_cor*, 3> placar_{};
    lista_paises* ligas_ = nullptr;
    botao_imagem* fechar_ = nullptr;
};
