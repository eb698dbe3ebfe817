#pragma once
// One match day on screen: the day's groups in order — live on `tela_rodada` when a human club plays in
// the group, in the quick flow otherwise — then the day is closed and `tela_resultados` shows it until
// "Continuar >>" runs `avanca_dia`. The human coaches' line-ups, until their line-up screen exists, are
// the ones the computer coach would pick.
#include "match/rodada.h"
#include "rodada/tela_resultados.h"
#include "rodada/tela_rodada.h"

#include <QObject>
#include <QPointer>
#include <memory>
#include <vector>

struct sessao;
class decisoes_qt;
class observador_som;

class fluxo_rodada : public QObject {
    Q_OBJECT
  public:
    explicit fluxo_rodada(sessao& s, QObject* pai = nullptr);
    ~fluxo_rodada() override;

    // Prepares and plays the current day.
    void inicia();

    tela_rodada* tela_jogo() const { return rodada_; }
    tela_resultados* tela_fim() const { return resultados_; }
    decisoes_qt* decisoes() const { return decisoes_.get(); }

  signals:
    // "Continuar >>" moved the game to its next day.
    void dia_encerrado(const avanco_dia_& avanco);

  private:
    void proximo_grupo();
    void encerra();

    sessao& sessao_;
    std::unique_ptr<decisoes_qt> decisoes_;
    std::unique_ptr<observador_som> observador_;
    std::vector<grupo_do_dia_> grupos_;
    std::size_t atual_ = 0;
    QPointer<tela_rodada> rodada_;
    QPointer<tela_resultados> resultados_;
};

// The day's line-ups of the human clubs playing today (the computer coach's choice) and the day's
// preparation of every club of the day.
void prepara_dia_com_humanos(Mundo& m);
