/*
 * Runs one match day on screen. `inicia` puts a Qt decision maker and a sound observer into the
 * world, prepares and starts the day, and hands over to `proximo_grupo`. `proximo_grupo` walks the
 * day's groups in order: groups without a human club play at once in the quick flow, and the first
 * human group goes to `tela_rodada`. When that screen signals `grupo_terminado`, the index
 * advances and `proximo_grupo` is queued again. Once the groups run out, `encerra` closes the day
 * and opens `tela_resultados`, whose `continuar` is passed on as `dia_encerrado`. The world's
 * `decisor` and `observador` point into objects owned here, so the destructor clears them.
 */
#include "rodada/fluxo_rodada.h"

#include "match/decisoes_qt.h"
#include "match/em_campo.h"
#include "match/observador_som.h"
#include "match/tecnico_computador.h"
#include "rodada/tela_resultados.h"
#include "rodada/tela_rodada.h"
#include "setup/sessao.h"

#include <QTimer>

// Only a human club's own line-up counts. The team's `escalacao` index must resolve through
// `escalacao_em`, and that line-up must belong to the same club; an index left pointing at another
// club's line-up gives false.
bool tem_escalacao_do_dia(const Mundo& m, std::int32_t clube) {
    if (!clube_humano(m, clube)) return false;
    const escalacao_* e = escalacao_em(m, m.times[static_cast<std::size_t>(clube)].escalacao);
    return e && clube_da_escalacao(m, *e) == clube;
}

// Fills in the missing line-ups of human clubs first, so that `prepara_dia`, run over the same
// list of clubes, finds each human club with a line-up.
void prepara_dia_com_humanos(Mundo& m) {
    const std::vector<std::int32_t> clubes = clubes_do_dia(m);
    for (std::int32_t c : clubes)
        if (clube_humano(m, c) && !tem_escalacao_do_dia(m, c)) monta_escalacao(m, c);
    prepara_dia(m, clubes);
}

fluxo_rodada::fluxo_rodada(sessao& s, QObject* pai) : QObject(pai), sessao_(s) {}

// Each world pointer is cleared only while it still points at this object's decision maker or
// observer, so pointers installed elsewhere are kept. Both screens are QPointer, so one already
// destroyed reads null here.
fluxo_rodada::~fluxo_rodada() {
    Mundo& m = sessao_.mundo;
    if (m.decisor == decisoes_.get()) m.decisor = nullptr;
    if (m.observador == observador_.get()) m.observador = nullptr;
    delete rodada_;
    delete resultados_;
}

void fluxo_rodada::inicia(bool preparar) {
    Mundo& m = sessao_.mundo;
    // This first decision maker has no screen. `proximo_grupo` replaces it with one tied to
    // `tela_rodada` when the first human group comes up.
    decisoes_ = std::make_unique<decisoes_qt>(sessao_.recursos, sessao_.pasta);
    observador_ = std::make_unique<observador_som>(sessao_.sons, m.estado);
    m.decisor = decisoes_.get();
    m.observador = observador_.get();
    if (preparar) prepara_dia_com_humanos(m);
    inicia_dia(m);
    grupos_ = grupos_do_dia(m);
    atual_ = 0;
    proximo_grupo();
}

void fluxo_rodada::proximo_grupo() {
    Mundo& m = sessao_.mundo;
    // Plays the groups without a human club in the quick flow, one after another, until a human
    // group or the end of the list is reached.
    while (atual_ < grupos_.size() && !grupos_[atual_].humano) {
        fluxo_rapido(m, grupos_[atual_]);
        ++atual_;
    }
    if (atual_ >= grupos_.size()) {
        encerra();
        return;
    }
    // The live screen and its screen-bound decision maker are created once per day, on the first
    // human group; later human groups reuse them.
    if (!rodada_) {
        rodada_ = new tela_rodada(m, sessao_.recursos, sessao_.pasta);
        decisoes_ = std::make_unique<decisoes_qt>(sessao_.recursos, sessao_.pasta, rodada_);
        m.decisor = decisoes_.get();
        connect(rodada_, &tela_rodada::grupo_terminado, this, [this] {
            // The index advances before the next call is queued, so the queued `proximo_grupo`
            // starts from the following group.
            ++atual_;
            // Leave the finished group on screen for a moment before the next one or the results.
            QTimer::singleShot(0, this, &fluxo_rodada::proximo_grupo);
        });
        rodada_->show();
    }
    // The options keep the step interval in ms; a stored choice 0..6 is turned into its interval.
    const std::int32_t v = m.estado.opvelocidade;
    // A stored value outside 0..6 is passed through as the interval itself; for example, a stored
    // 250 is used as 250 ms.
    rodada_->mostra_grupo(grupos_[atual_], v >= 0 && v <= 6 ? intervalo_passo_ms(v, true) : v);
}

void fluxo_rodada::encerra() {
    Mundo& m = sessao_.mundo;
    encerra_dia(m);
    // From here on the world runs in the quick flow.
    m.fluxo_rapido = true;
    resultados_ = new tela_resultados(m, sessao_.recursos, sessao_.pasta);
    resultados_->define_sessao(sessao_);
    // The results screen is only hidden before `dia_encerrado` is emitted; the destructor deletes
    // it.
    connect(resultados_, &tela_resultados::continuar, this, [this](const avanco_dia_& a) {
        if (resultados_) resultados_->hide();
        emit dia_encerrado(a);
    });
    resultados_->show();
    // The live screen exists only if some group had a human club. `deleteLater` defers its
    // deletion to the event loop, after which the QPointer reads null.
    if (rodada_) {
        rodada_->hide();
        rodada_->deleteLater();
    }
}
