/*
 * Books friendlies for one club and holds the yes/no dialog that confirms one. The window is a
 * three-step choice: a date from `datas_` (filled by `datas_amistoso`), then an opponent from
 * `adversarios_` (every other club, sorted and filtered by an accent-free capitalised key), then
 * home or away. `atualiza` enables each step only after the previous one and shows the fee from
 * `cota_amistoso`. `marca` passes the choice to `marca_amistoso` with the `decisoes_qt` helper; on
 * success it rebuilds the dates and the booked list and resets the choice, and every result
 * message opens in a message box. List items keep the day or club index in `Qt::UserRole` and the
 * search key in `papel_chave`.
 */
#include "season/tela_amistosos.h"

#include "match/decisoes_qt.h"
#include "match/em_campo.h"
#include "season/amistosos.h"
#include "world/data.h"
#include "world/formatacao.h"
#include "world/indice.h"
#include "world/mundo.h"
#include "world/nomes.h"

#include <QButtonGroup>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

namespace {

// A calendar date in the system's short date format, with its weekday ("seg").
QString data_sistema(double data) {
    // `data` counts days from the fixed base date built here; the cast drops any fractional part.
    const QDate d = QDate(1899, 12, 30).addDays(static_cast<qint64>(data));
    return QLocale::system().toString(d, QLocale::ShortFormat) + QStringLiteral(" - ") +
           texto_qt(nome_dia_semana_curto(dia_semana(data)));
}

// Word-wrapped label with an object name so it can be found by name.
QLabel* linha(const QString& texto, const char* nome, QWidget* pai) {
    auto* r = new QLabel(texto, pai);
    r->setObjectName(QString::fromLatin1(nome));
    r->setWordWrap(true);
    return r;
}

// Where the opponent plays: "Brasil - 2ª divisão", a national team, another country.
QString descricao_clube(const Mundo& m, std::int32_t c) {
    // No bounds check: `c` must be a valid index into `m.times`. A positive `divisao` appends it,
    // e.g. 2 gives " - 2ª divisão"; otherwise only the country name is shown.
    const time_& t = m.times[static_cast<std::size_t>(c)];
    QString r = texto_qt(nome_pais(t.pais));
    if (t.divisao > 0) r += QStringLiteral(" - %1ª divisão").arg(t.divisao);
    return r;
}

// The text a name is searched by: without accents, in capitals ("Ávila" and "avila" meet).
QString chave_busca(const QString& texto) {
    // One key serves the sort, the key stored on each item and the filter text, so all three
    // compare alike.
    return texto_qt(sem_acentos_maiusculas(texto.toStdString())).toUpper();
}

// Role of the search key, next to `Qt::UserRole`, which holds the club index.
constexpr int papel_chave = Qt::UserRole + 1;

} // namespace

dialogo_confirmacao_amistoso::dialogo_confirmacao_amistoso(const Mundo& m,
                                                           const pedido_confirmacao_amistoso_& p,
                                                           const recursos_jogo& recursos,
                                                           const std::filesystem::path& pasta, QWidget* pai)
    : dialogo_mercado(recursos, QStringLiteral("Confirmação de amistoso"), pai) {
    setObjectName(QStringLiteral("dialogo_confirmacao_amistoso"));
    auto* escudo = new QLabel(this);
    escudo->setObjectName(QStringLiteral("escudo"));
    escudo->setPixmap(escudo_partida(m, p.adversario, pasta, 64));
    QList<QWidget*> linhas;
    // Between two human clubs the other coach answers: his name heads the question.
    if (p.dois_humanos) linhas.push_back(linha(nome_tecnico_do_clube(m, p.adversario), "tecnico", this));
    // Kept as a member, apart from the optional coach line above it.
    texto_ = linha(texto_qt(p.texto), "texto", this);
    linhas.push_back(texto_);
    monta(escudo, linhas, QStringLiteral("Sim"), QStringLiteral("Não"));
}

tela_amistosos::tela_amistosos(Mundo& m, std::int32_t clube, bool pre_temporada,
                               const recursos_jogo& recursos, std::filesystem::path pasta, QWidget* pai)
    : janela_partida(recursos, pai), m_(m), clube_(clube), pre_temporada_(pre_temporada),
      pasta_(std::move(pasta)), decisoes_(std::make_unique<decisoes_qt>(recursos, pasta_, this)) {
    setObjectName(QStringLiteral("tela_amistosos"));
    const QString titulo =
        pre_temporada ? QStringLiteral("Marcar amistosos pré-temporada") : QStringLiteral("Marcar amistoso");
    setWindowTitle(titulo + QStringLiteral(" (") + nome_clube_qt(m, clube) + QStringLiteral(")"));

    QHBoxLayout* topo = topo_com_fechar(titulo, this, fechar_);
    connect(fechar_, &QPushButton::clicked, this, &QDialog::accept);
    auto* nome = rotulo_subtitulo(QStringLiteral("(") + nome_clube_qt(m, clube) + QStringLiteral(")"), this);

    // Only the pre-season window shows when the championship starts, and only when that text is
    // not empty.
    inicio_ = linha(pre_temporada ? texto_qt(inicio_campeonato(m)) : QString(), "inicio_campeonato", this);
    inicio_->setVisible(pre_temporada && !inicio_->text().isEmpty());

    datas_ = new QListWidget(this);
    datas_->setObjectName(QStringLiteral("datas"));
    adversarios_ = new QListWidget(this);
    adversarios_->setObjectName(QStringLiteral("adversarios"));
    filtro_ = new QLineEdit(this);
    filtro_->setObjectName(QStringLiteral("filtro"));
    filtro_->setPlaceholderText(QStringLiteral("Procurar pelo nome"));
    fora_ = new QRadioButton(QStringLiteral("Fora"), this);
    fora_->setObjectName(QStringLiteral("fora"));
    em_casa_ = new QRadioButton(QStringLiteral("Em casa"), this);
    em_casa_->setObjectName(QStringLiteral("em_casa"));
    auto* local = new QButtonGroup(this);
    local->addButton(fora_);
    local->addButton(em_casa_);
    // The group makes the two buttons exclusive, so toggling either fires `fora_`'s `toggled` and
    // the single connection below covers both.
    fora_->setChecked(true);
    cota_ = linha(QString(), "cota", this);
    marcar_ = new QPushButton(QStringLiteral("Marcar amistoso"), this);
    marcar_->setObjectName(QStringLiteral("marcar"));
    // Neither button is auto-default, so Enter typed in the filter does not book a match or close
    // the window.
    marcar_->setAutoDefault(false);
    fechar_->setAutoDefault(false);
    marcados_ = new QListWidget(this);
    marcados_->setObjectName(QStringLiteral("marcados"));
    marcados_->setSelectionMode(QAbstractItemView::NoSelection);
    marcados_->setMaximumHeight(110);

    connect(datas_, &QListWidget::currentRowChanged, this, &tela_amistosos::atualiza);
    connect(adversarios_, &QListWidget::currentRowChanged, this, &tela_amistosos::atualiza);
    connect(fora_, &QRadioButton::toggled, this, &tela_amistosos::atualiza);
    connect(filtro_, &QLineEdit::textChanged, this, &tela_amistosos::filtra);
    connect(marcar_, &QPushButton::clicked, this, &tela_amistosos::marca);

    auto* colunas = new QGridLayout;
    colunas->setHorizontalSpacing(16);
    colunas->addWidget(linha(QStringLiteral("Escolha uma data disponível:"), "rotulo_datas", this), 0, 0);
    colunas->addWidget(datas_, 1, 0, 2, 1);
    colunas->addWidget(linha(QStringLiteral("Escolha um adversário:"), "rotulo_adversarios", this), 0, 1);
    colunas->addWidget(filtro_, 1, 1);
    colunas->addWidget(adversarios_, 2, 1);
    auto* lado = new QVBoxLayout;
    lado->addWidget(linha(QStringLiteral("Local do jogo:"), "rotulo_local", this));
    lado->addWidget(fora_);
    lado->addWidget(em_casa_);
    lado->addSpacing(12);
    lado->addWidget(cota_);
    lado->addStretch(1);
    lado->addWidget(marcar_);
    colunas->addLayout(lado, 0, 2, 3, 1);
    colunas->setColumnStretch(0, 2);
    colunas->setColumnStretch(1, 3);
    colunas->setColumnStretch(2, 2);
    colunas->setRowStretch(2, 1);

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(16, 12, 16, 14);
    l->setSpacing(8);
    l->addLayout(topo);
    l->addWidget(nome);
    l->addWidget(inicio_);
    l->addLayout(colunas, 1);
    l->addWidget(linha(QStringLiteral("Amistosos marcados:"), "rotulo_marcados", this));
    l->addWidget(marcados_);

    // The lists are filled with their signals blocked, so the single `atualiza` call afterwards
    // sets the initial enabled state.
    monta_datas();
    monta_adversarios();
    monta_marcados();
    atualiza();
    resize(820, 560);
}

tela_amistosos::~tela_amistosos() = default;

void tela_amistosos::monta_datas() {
    // Signals are blocked so clearing and refilling do not run `atualiza` half-built; the row is
    // then reset to none, so a date must be chosen again.
    const QSignalBlocker bloqueio(datas_);
    datas_->clear();
    for (const std::int32_t dia : datas_amistoso(m_, clube_, pre_temporada_)) {
        auto* item = new QListWidgetItem(data_sistema(m_.calendario.data(dia)), datas_);
        item->setData(Qt::UserRole, dia);
    }
    datas_->setCurrentRow(-1);
}

void tela_amistosos::monta_adversarios() {
    const QSignalBlocker bloqueio(adversarios_);
    adversarios_->clear();
    std::vector<std::int32_t> clubes;
    for (std::size_t c = 0; c < m_.times.size(); ++c)
        if (static_cast<std::int32_t>(c) != clube_) clubes.push_back(static_cast<std::int32_t>(c));
    // By name, accents and case aside, so that "Ávila" sits among the A's.
    std::vector<std::string> chaves(m_.times.size());
    for (const std::int32_t c : clubes)
        chaves[static_cast<std::size_t>(c)] = chave_busca(nome_clube_qt(m_, c)).toStdString();
    // Stable, so clubs with the same key keep their index order.
    std::stable_sort(clubes.begin(), clubes.end(), [&](std::int32_t a, std::int32_t b) {
        return chaves[static_cast<std::size_t>(a)] < chaves[static_cast<std::size_t>(b)];
    });
    for (const std::int32_t c : clubes) {
        const QString nome = nome_clube_qt(m_, c);
        const QString onde = descricao_clube(m_, c);
        auto* item =
            new QListWidgetItem(nome + QStringLiteral("  (") + onde + QLatin1Char(')'), adversarios_);
        item->setData(Qt::UserRole, c);
        item->setData(papel_chave, chave_busca(nome));
        item->setToolTip(onde);
    }
    adversarios_->setCurrentRow(-1);
}

void tela_amistosos::filtra() {
    // By the name alone, accents and case aside.
    const QString f = chave_busca(filtro_->text().trimmed());
    for (int i = 0; i < adversarios_->count(); ++i) {
        QListWidgetItem* item = adversarios_->item(i);
        // An empty filter shows every club; otherwise a substring match on the key, e.g. "avi"
        // becomes "AVI" and matches "AVILA".
        item->setHidden(!f.isEmpty() && !item->data(papel_chave).toString().contains(f));
    }
    // Hiding the current opponent makes `adversario_escolhido` return -1, so the refresh disables
    // booking.
    atualiza();
}

void tela_amistosos::monta_marcados() {
    marcados_->clear();
    // Every friendly in which the club is home or away, in `m_.amistosos` order.
    for (const amistoso_& a : m_.amistosos) {
        if (a.mandante != clube_ && a.visitante != clube_) continue;
        QString t = texto_qt(data_curta(a.data)) + QStringLiteral("  ") + nome_clube_qt(m_, a.mandante) +
                    QStringLiteral(" x ") + nome_clube_qt(m_, a.visitante);
        if (a.feito) t += QStringLiteral("  (jogado)");
        marcados_->addItem(t);
    }
    if (marcados_->count() == 0) marcados_->addItem(QStringLiteral("Nenhum amistoso marcado."));
}

std::int32_t tela_amistosos::dia_escolhido() const {
    const QListWidgetItem* i = datas_->currentItem();
    // -1 when no date is selected.
    return i && datas_->currentRow() >= 0 ? i->data(Qt::UserRole).toInt() : -1;
}

std::int32_t tela_amistosos::adversario_escolhido() const {
    const QListWidgetItem* i = adversarios_->currentItem();
    // A selected but hidden opponent counts as none.
    return i && adversarios_->currentRow() >= 0 && !i->isHidden() ? i->data(Qt::UserRole).toInt() : -1;
}

// The opponents wait for a date, the booking for an opponent; the fee follows the choice.
void tela_amistosos::atualiza() {
    const std::int32_t dia = dia_escolhido();
    // The opponent list and filter open only for a day index above 0.
    adversarios_->setEnabled(dia > 0);
    filtro_->setEnabled(dia > 0);
    // Without a date any earlier opponent choice is ignored.
    const std::int32_t adversario = dia > 0 ? adversario_escolhido() : -1;
    marcar_->setEnabled(adversario >= 0);
    if (adversario < 0) {
        // With no opponent the fee line is blank, unless there are no dates at all.
        cota_->setText(datas_->count() == 0 ? QStringLiteral("Nenhuma data disponível.") : QString());
        return;
    }
    // Against another human club no fee is shown; otherwise the fee depends on the two clubs and
    // on playing at home.
    if (clube_humano(m_, adversario))
        cota_->setText(QStringLiteral("Amistoso entre dois times humanos: sem cota."));
    else
        cota_->setText(QStringLiteral("Cota: $") + texto_qt(dinheiro_extenso(cota_amistoso(
                                                       m_, clube_, adversario, em_casa_->isChecked()))));
}

// Selecting the row emits `currentRowChanged`, which runs `atualiza`; false when the day is not
// listed.
bool tela_amistosos::escolhe_data(std::int32_t dia) {
    for (int i = 0; i < datas_->count(); ++i)
        if (datas_->item(i)->data(Qt::UserRole).toInt() == dia) {
            datas_->setCurrentRow(i);
            return true;
        }
    return false;
}

// Same as `escolhe_data`, and scrolls the row into view; it also selects a row the filter has
// hidden, which then reads as no opponent.
bool tela_amistosos::escolhe_adversario(std::int32_t clube) {
    for (int i = 0; i < adversarios_->count(); ++i)
        if (adversarios_->item(i)->data(Qt::UserRole).toInt() == clube) {
            adversarios_->setCurrentRow(i);
            adversarios_->scrollToItem(adversarios_->item(i));
            return true;
        }
    return false;
}

void tela_amistosos::avisa(const QString& texto) {
    // A previous message box is closed first, so only one is shown at a time.
    if (mensagem_) mensagem_->close();
    auto* caixa = new QMessageBox(QMessageBox::Information, windowTitle(), texto, QMessageBox::Ok, this);
    caixa->setObjectName(QStringLiteral("mensagem_amistoso"));
    // `open` returns at once and the box deletes itself when closed.
    caixa->setAttribute(Qt::WA_DeleteOnClose);
    mensagem_ = caixa;
    caixa->open();
}

void tela_amistosos::marca() {
    const std::int32_t dia = dia_escolhido();
    const std::int32_t adversario = adversario_escolhido();
    // Ignores a press without both a date and a visible opponent.
    if (dia <= 0 || adversario < 0) return;
    const resultado_amistoso_ r =
        marca_amistoso(m_, *decisoes_, clube_, dia, adversario, em_casa_->isChecked());
    // On success the date list is rebuilt with no date selected, and the opponent is cleared with
    // signals blocked, so only one refresh runs. `caixa_mudou` fires only when a positive fee was
    // paid. The message is shown both on success and on refusal.
    if (r.recusa == recusa_amistoso::nenhuma) {
        // Booked: a new choice starts from the date again, and from no opponent.
        monta_datas();
        monta_marcados();
        {
            const QSignalBlocker bloqueio(adversarios_);
            adversarios_->setCurrentRow(-1);
            adversarios_->clearSelection();
        }
        atualiza();
        if (r.cota > 0) emit caixa_mudou();
    }
    avisa(texto_qt(r.mensagem));
}
