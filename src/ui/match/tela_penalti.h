#pragma once
// The penalty screen of a match with a human side. When the human side takes the kick it first lists
// its starters on the pitch and waits for "Bater"; the same screen then shows the kick the core decided,
// line by line. A computer side's kick against a human side is only watched. The screen cannot be left
// by the person: it closes itself once the kick has been shown.
#include "match/cena_penalti.h"
#include "match/tema_partida.h"

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

struct Mundo;
struct pedido_batedor_;
struct lance_penalti_;
class grade_ordenavel;
class rotulo_html;
class QLabel;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

class tela_penalti : public janela_partida {
    Q_OBJECT
  public:
    // The human side chooses its taker.
    tela_penalti(const Mundo& m, const pedido_batedor_& p, const recursos_jogo& recursos,
                 const std::filesystem::path& pasta, QWidget* pai = nullptr);
    // A decided kick to watch, with no choice.
    tela_penalti(const Mundo& m, const lance_penalti_& l, const recursos_jogo& recursos,
                 const std::filesystem::path& pasta, QWidget* pai = nullptr);

    // Waits for "Bater" and gives the chosen player; the screen stays open for the kick.
    std::int32_t escolhe();
    std::int32_t escolhido() const { return escolhido_; }
    std::int32_t jogo() const { return jogo_; }
    std::int32_t equipe() const { return equipe_; }
    bool em_escolha() const { return em_escolha_; }

    // Shows the decided kick with the game's pauses (times `ritmo`) and closes. `som` is asked for the
    // outcome's sound as the outcome line appears (a human side's kick only).
    void mostra(const Mundo& m, const lance_penalti_& l, double ritmo,
                const std::function<void(std::string_view)>& som);

    // The steps of `mostra`, for a test to stop between them: prepares the lines area, reveals line i.
    void prepara_lance(const Mundo& m, const lance_penalti_& l);
    void revela_linha(std::size_t i);

    // The text of line i as shown, in the labels' HTML.
    static QString html_linha(const std::string& texto);

    grade_ordenavel* lista() const { return lista_; }
    QPushButton* botao_bater() const { return bater_; }
    const std::vector<rotulo_html*>& linhas() const { return linhas_; }
    cena_penalti* cena() const { return cena_; }

  public slots:
    void reject() override {}

  protected:
    void keyPressEvent(QKeyEvent* evento) override;

  private:
    void monta(const Mundo& m, std::int32_t clube, std::int32_t adversario, std::int32_t goleiro);
    void confirma();

    const std::filesystem::path pasta_;
    std::int32_t jogo_ = 0;
    std::int32_t equipe_ = 1;
    std::vector<std::int32_t> candidatos_;
    std::int32_t escolhido_ = -1;
    bool em_escolha_ = false;
    std::vector<std::string> textos_;
    bool gol_ = false;

    cena_penalti* cena_ = nullptr;
    QLabel* batedor_ = nullptr;
    QLabel* goleiro_ = nullptr;
    QStackedWidget* paginas_ = nullptr;
    QVBoxLayout* leiaute_ = nullptr;
    grade_ordenavel* lista_ = nullptr;
    QPushButton* bater_ = nullptr;
    std::vector<rotulo_html*> linhas_;
};
