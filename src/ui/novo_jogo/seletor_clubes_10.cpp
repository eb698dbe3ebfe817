/*
 * Builds a fixed set of 4 panels × 10 radio buttons once, then refills it for each country. Each
 * button stores its club index in a "clube" property, with -1 for an empty row, and rows or panels
 * that are not needed are hidden. All forty buttons share one exclusive QButtonGroup, so at most
 * one is checked, and clube_selecionado reads that button. Clubs flagged humano in the world, or
 * passed to clube_tomado, are disabled. mostra_pais and clube_tomado each end with one
 * selecao_mudou.
 */
#include "novo_jogo/seletor_clubes_10.h"

#include "database/imagens_clube.h"
#include "novo_jogo/tema_novo_jogo.h"
#include "setup/escolha_clubes.h"
#include "world/mundo.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>

namespace {

// %1 colours unselected rows (background and border) and %2 the checked row. Disabled rows use
// fixed greys.
QString estilo_linhas() {
    return QStringLiteral("QRadioButton { background: %1; color: white; padding: 2px 4px; border-radius: 3px;"
                          " border: 1px solid %1; }"
                          "QRadioButton:checked { background: %2; color: #FFE36B; font-weight: bold; "
                          "border-color: #FFE36B; }"
                          "QRadioButton:disabled { background: #4A5548; color: #A3AAA0; }")
        .arg(cor_linha_clube.name(), cor_linha_escolhida.name());
}

} // namespace

seletor_clubes_10::seletor_clubes_10(const Mundo& m, const std::filesystem::path& pasta, QWidget* pai)
    : seletor_clubes(m, pasta, pai) {
    grupo_ = new QButtonGroup(this);
    auto* grade = new QGridLayout(this);
    grade->setContentsMargins(0, 0, 0, 0);
    grade->setSpacing(10);
    // Panels fill the 2 × 2 grid row by row: d=0 goes to (0,0), 1 to (0,1), 2 to (1,0) and 3 to
    // (1,1).
    for (int d = 0; d < 4; ++d) {
        auto* painel = new QGroupBox(QStringLiteral("%1ª divisão").arg(d + 1), this);
        painel->setObjectName(QStringLiteral("painel_divisao_%1").arg(d + 1));
        painel->setStyleSheet(estilo_linhas());
        auto* l = new QGridLayout(painel);
        l->setHorizontalSpacing(8);
        l->setVerticalSpacing(4);
        for (int k = 0; k < 10; ++k) {
            auto* r = new QRadioButton(painel);
            r->setObjectName(QStringLiteral("clube_%1_%2").arg(d + 1).arg(k + 1));
            r->setIconSize(QSize(18, 18));
            r->setMinimumWidth(160);
            grupo_->addButton(r);
            // Five rows per column: k=0..4 fill the first column and k=7 lands in row 2, column 1.
            l->addWidget(r, k % 5, k / 5);
            linhas_[static_cast<std::size_t>(d)][static_cast<std::size_t>(k)] = r;
        }
        paineis_[static_cast<std::size_t>(d)] = painel;
        grade->addWidget(painel, d / 2, d % 2);
    }
    // buttonToggled fires for both the button losing the check and the one gaining it. Filtering
    // on marcado gives one emission per change.
    connect(grupo_, &QButtonGroup::buttonToggled, this, [this](QAbstractButton*, bool marcado) {
        if (marcado) emit selecao_mudou();
    });
    // A click on the row already selected is a choice too (it toggles nothing).
    connect(grupo_, &QButtonGroup::buttonClicked, this, &seletor_clubes::selecao_mudou);
}

void seletor_clubes_10::desmarca_todas() {
    // An exclusive group refuses to uncheck its checked button directly, so exclusivity is
    // switched off around the loop and then restored.
    grupo_->setExclusive(false);
    for (auto& painel : linhas_)
        for (QRadioButton* r : painel)
            r->setChecked(false);
    grupo_->setExclusive(true);
}

void seletor_clubes_10::mostra_pais(std::int32_t indice_pais) {
    const std::int32_t divisoes = divisoes_escolha(mundo_, indice_pais);
    // Blocks the group's toggled and clicked signals during the refill, so the single emit at the
    // end reports the result.
    const QSignalBlocker bloqueio(grupo_);
    desmarca_todas();
    // Ends as the first row of division `divisoes`, so divisoes=3 preselects the first club of the
    // 3rd division. It stays null when that division has no clubs or divisoes is outside 1..4.
    QRadioButton* primeira_ultima = nullptr;
    for (int d = 1; d <= 4; ++d) {
        const std::vector<std::int32_t> clubes = clubes_da_divisao(mundo_, indice_pais, d);
        auto& linhas = linhas_[static_cast<std::size_t>(d - 1)];
        for (std::size_t k = 0; k < linhas.size(); ++k) {
            QRadioButton* r = linhas[k];
            // Only ten rows exist, so clubs beyond the tenth are not shown. Rows past the last
            // club are cleared and hidden.
            if (k < clubes.size()) {
                const std::int32_t c = clubes[k];
                r->setProperty("clube", c);
                r->setText(texto_qt(mundo_.times[static_cast<std::size_t>(c)].nome.utf8()));
                r->setIcon(icone_escudo(escudo_clube(mundo_, c, pasta_)));
                r->setEnabled(true);
                r->show();
                if (d == divisoes && k == 0) primeira_ultima = r;
            } else {
                r->setProperty("clube", -1);
                r->setText(QString());
                r->setIcon(QIcon());
                r->hide();
            }
        }
        // Panels of divisions above `divisoes` are hidden; divisoes=2 shows panels 1 and 2.
        paineis_[static_cast<std::size_t>(d - 1)]->setVisible(d <= divisoes);
    }
    // The first club of the lowest division starts selected; clubs already taken cannot be chosen.
    if (primeira_ultima) primeira_ultima->setChecked(true);
    // Runs after the preselection, so a preselected club that a human already holds is unchecked
    // again, leaving nothing selected. Hidden rows carry -1 and are skipped.
    for (auto& painel : linhas_)
        for (QRadioButton* r : painel) {
            const std::int32_t c = r->property("clube").toInt();
            if (c >= 0 && mundo_.times[static_cast<std::size_t>(c)].humano) {
                if (r->isChecked()) {
                    grupo_->setExclusive(false);
                    r->setChecked(false);
                    grupo_->setExclusive(true);
                }
                r->setEnabled(false);
            }
        }
    emit selecao_mudou();
}

std::int32_t seletor_clubes_10::clube_selecionado() const {
    const QAbstractButton* b = grupo_->checkedButton();
    // A checked but disabled button counts as no selection.
    return b && b->isEnabled() ? b->property("clube").toInt() : -1;
}

QRadioButton* seletor_clubes_10::linha_do_clube(std::int32_t clube) const {
    for (const auto& painel : linhas_)
        for (QRadioButton* r : painel)
            if (!r->isHidden() && r->property("clube").toInt() == clube) return r;
    return nullptr;
}

void seletor_clubes_10::clube_tomado(std::int32_t clube, const QString& nome) {
    // The name is recorded even when the club's row is not shown now. Only a shown row is
    // unchecked and disabled, while the group's signals are blocked.
    tomados_.insert(clube, nome);
    if (QRadioButton* r = linha_do_clube(clube)) {
        const QSignalBlocker bloqueio(grupo_);
        grupo_->setExclusive(false);
        r->setChecked(false);
        grupo_->setExclusive(true);
        r->setEnabled(false);
    }
    // Emitted in every case, so the screen re-evaluates after each take.
    emit selecao_mudou();
}
