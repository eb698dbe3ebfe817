#pragma once
// The shootout as it is shown: both clubs with their crests, the running score and each side's list of
// kicks. The core decided every kick already; the screen replays them in turns, home side first (the
// taker's name, then "Gol" or "Perdeu"), announces the winner and closes by itself.
#include "match/tema_partida.h"

#include <cstdint>
#include <filesystem>
#include <vector>

struct Mundo;
struct disputa_penaltis_;
class grade_ordenavel;
class QLabel;

class tela_disputa_penaltis : public janela_partida {
    Q_OBJECT
  public:
    tela_disputa_penaltis(const Mundo& m, const disputa_penaltis_& d, const recursos_jogo& recursos,
                          const std::filesystem::path& pasta, QWidget* pai = nullptr);

    // Replays the shootout with the game's pauses (times `ritmo`) and closes.
    void mostra(double ritmo);

    // One step of the replay: a taker steps up, his kick is marked, or (last) the winner is announced.
    // False when everything has been shown.
    bool avanca();
    std::size_t passos_totais() const { return 2 * cobrancas_.size() + 1; }

    // "Nome venceu."
    static QString texto_vencedor(const Mundo& m, const disputa_penaltis_& d);

    QLabel* placar() const { return placar_; }
    QLabel* rotulo_vencedor() const { return vencedor_; }
    grade_ordenavel* lista(std::int32_t equipe) const { return equipe == 1 ? lista_casa_ : lista_fora_; }

  public slots:
    void reject() override {}

  protected:
    void keyPressEvent(QKeyEvent* evento) override;

  private:
    struct cobranca_mostrada {
        std::int32_t equipe;
        std::int32_t batedor;
        bool gol;
        int linha = -1;
    };

    void atualiza_placar();

    const Mundo& mundo_;
    std::vector<cobranca_mostrada> cobrancas_;
    QString texto_vencedor_;
    std::size_t passo_ = 0;
    std::int32_t gols_casa_ = 0;
    std::int32_t gols_fora_ = 0;
    QLabel* placar_ = nullptr;
    QLabel* vencedor_ = nullptr;
    grade_ordenavel* lista_casa_ = nullptr;
    grade_ordenavel* lista_fora_ = nullptr;
};
