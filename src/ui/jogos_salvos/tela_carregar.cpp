/*
 * Lists the saved games of the session's folder, previews the selected one, and loads or deletes
 * it. preenche fills the list and selects the first row. Each selection change goes through
 * mostra_previa, which enables "Apagar " and "Carregar" only while a row is selected. apagar and
 * carregar both read the choice through selecionado: apagar removes the file after a "Sim", and
 * carregar loads it into the session's world and accepts. pergunta_ and erro_ track the open
 * question and error box, so a repeated click does not stack another one.
 */
#include "jogos_salvos/tela_carregar.h"

#include "novo_jogo/tema_novo_jogo.h"
#include "persistence/jogo_salvo.h"
#include "persistence/lista_jogos.h"

#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Builds a preview value label inside the group box. Its objectName lets it be found by name, and
// its text can be selected with the mouse but not edited.
QLabel* campo_previa(const char* nome, QWidget* pai) {
    auto* l = new QLabel(pai);
    l->setObjectName(QString::fromLatin1(nome));
    l->setMinimumWidth(230);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

} // namespace

tela_carregar::tela_carregar(sessao& s, QWidget* pai) : QDialog(pai), sessao_(s) {
    setObjectName(QStringLiteral("tela_carregar"));
    setWindowTitle(QStringLiteral("Carregar jogo"));
    setStyleSheet(folha_estilo_novo_jogo());

    lista_ = new QListWidget(this);
    lista_->setObjectName(QStringLiteral("lista_jogos"));
    lista_->setSelectionMode(QAbstractItemView::SingleSelection);
    lista_->setMinimumWidth(220);

    auto* previa = new QGroupBox(QStringLiteral("Jogo salvo"), this);
    previa->setObjectName(QStringLiteral("previa"));
    auto* f = new QFormLayout(previa);
    tecnico_ = campo_previa("previa_tecnico", previa);
    clube_ = campo_previa("previa_clube", previa);
    ano_ = campo_previa("previa_ano", previa);
    proximo_ = campo_previa("previa_proximo", previa);
    proximo_->setWordWrap(true);
    f->addRow(QStringLiteral("Técnico:"), tecnico_);
    f->addRow(QStringLiteral("Time:"), clube_);
    f->addRow(QStringLiteral("Ano:"), ano_);
    f->addRow(QStringLiteral("Próximo Jogo:"), proximo_);

    apagar_ = new QPushButton(QStringLiteral("Apagar "), this);
    apagar_->setObjectName(QStringLiteral("apagar"));
    cancelar_ = new QPushButton(QStringLiteral("Cancelar"), this);
    cancelar_->setObjectName(QStringLiteral("cancelar"));
    carregar_ = new QPushButton(QStringLiteral("Carregar"), this);
    carregar_->setObjectName(QStringLiteral("carregar"));
    carregar_->setDefault(true);
    for (QPushButton* b : {apagar_, cancelar_, carregar_})
        b->setMinimumWidth(90);
    connect(apagar_, &QPushButton::clicked, this, &tela_carregar::apagar);
    connect(cancelar_, &QPushButton::clicked, this, &QDialog::reject);
    connect(carregar_, &QPushButton::clicked, this, &tela_carregar::carregar);
    connect(lista_, &QListWidget::itemSelectionChanged, this, &tela_carregar::mostra_previa);
    connect(lista_, &QListWidget::itemDoubleClicked, this, &tela_carregar::carregar);

    auto* direita = new QVBoxLayout;
    direita->addWidget(previa);
    direita->addStretch(1);
    auto* corpo = new QHBoxLayout;
    corpo->addWidget(lista_, 1);
    corpo->addLayout(direita);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(apagar_);
    botoes->addStretch(1);
    botoes->addWidget(cancelar_);
    botoes->addWidget(carregar_);
    auto* l = new QVBoxLayout(this);
    l->addLayout(corpo, 1);
    l->addLayout(botoes);
    resize(600, 340);

    preenche();
}

void tela_carregar::paintEvent(QPaintEvent*) {
    QPainter g(this);
    g.fillRect(rect(), cor_fundo_tela);
}

void tela_carregar::preenche() {
    lista_->clear();
    for (const std::string& nome : lista_jogos_salvos(sessao_.pasta))
        lista_->addItem(QString::fromStdString(nome));
    // The explicit mostra_previa call afterwards also covers an empty folder: no row is selected
    // there, so both buttons end up disabled.
    if (lista_->count() > 0) lista_->setCurrentRow(0);
    mostra_previa();
}

std::string tela_carregar::selecionado() const {
    const QListWidgetItem* i = lista_->currentItem();
    // A current item that is not selected counts as no choice and gives an empty name, which the
    // callers treat as "nothing to do".
    return i && i->isSelected() ? i->text().toStdString() : std::string();
}

void tela_carregar::mostra_previa() {
    const std::string nome = selecionado();
    apagar_->setEnabled(!nome.empty());
    carregar_->setEnabled(!nome.empty());
    if (nome.empty()) return;
    // An unreadable file leaves the preview as it was.
    const std::optional<previa_jogo_> p = le_previa_jogo(caminho_jogo(sessao_.pasta, nome));
    if (!p) return;
    // A file that was read but failed its checks clears the three fields and shows "arquivo
    // inválido" in the next-match row.
    if (!p->valido) {
        tecnico_->clear();
        clube_->clear();
        ano_->clear();
        proximo_->setText(QStringLiteral("arquivo inválido"));
        return;
    }
    tecnico_->setText(QString::fromStdString(p->tecnico));
    clube_->setText(QString::fromStdString(p->clube));
    ano_->setText(QString::number(p->ano));
    proximo_->setText(QString::fromStdString(p->proximo_jogo));
}

void tela_carregar::apagar() {
    const std::string nome = selecionado();
    // With nothing selected, or the question already open, the press does nothing.
    if (nome.empty() || pergunta_) return;
    auto* caixa =
        new QMessageBox(QMessageBox::Question, QStringLiteral("Apagar"),
                        QStringLiteral("Deseja apagar mesmo o arquivo?"), QMessageBox::NoButton, this);
    caixa->setObjectName(QStringLiteral("pergunta_apagar"));
    QPushButton* sim = caixa->addButton(QStringLiteral("Sim"), QMessageBox::YesRole);
    sim->setObjectName(QStringLiteral("sim"));
    QPushButton* nao = caixa->addButton(QStringLiteral("Não"), QMessageBox::NoRole);
    nao->setObjectName(QStringLiteral("nao"));
    caixa->setDefaultButton(nao);
    caixa->setEscapeButton(nao);
    caixa->setAttribute(Qt::WA_DeleteOnClose);
    pergunta_ = caixa;
    // nome is captured by value, so the file removed is the one selected when the question was
    // asked.
    connect(caixa, &QMessageBox::finished, this, [this, caixa, sim, nome] {
        pergunta_ = nullptr;
        if (caixa->clickedButton() != sim) return;
        std::error_code ec;
        // The error_code overload reports failure through ec instead of throwing; on failure the
        // list keeps its row.
        std::filesystem::remove(caminho_jogo(sessao_.pasta, nome), ec);
        if (ec) {
            mostra_erro(QStringLiteral("Não foi possível apagar o arquivo: %1")
                            .arg(QString::fromLocal8Bit(ec.message().c_str())));
            return;
        }
        // takeItem detaches the current row and hands it over, so it is deleted here.
        // mostra_previa then refreshes the preview and buttons for whichever row is current
        // afterwards.
        delete lista_->takeItem(lista_->currentRow());
        mostra_previa();
    });
    caixa->open();
}

void tela_carregar::carregar() {
    const std::string nome = selecionado();
    // While an error box is open a second load is refused, so a double-click or Enter cannot stack
    // another failure box.
    if (nome.empty() || erro_) return;
    std::string erro;
    // The wait cursor covers the blocking load and is restored before any error box appears.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = carrega_jogo(sessao_.pasta, nome, sessao_.mundo, erro);
    QApplication::restoreOverrideCursor();
    if (!ok) {
        mostra_erro(QString::fromStdString(erro));
        return;
    }
    accept();
}

void tela_carregar::mostra_erro(const QString& texto) {
    auto* caixa = new QMessageBox(QMessageBox::Warning, QStringLiteral("Erro"), texto, QMessageBox::Ok, this);
    caixa->setObjectName(QStringLiteral("erro_carregar"));
    caixa->button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    caixa->setAttribute(Qt::WA_DeleteOnClose);
    // Set here and cleared when the box finishes; carregar's guard reads it.
    erro_ = caixa;
    connect(caixa, &QMessageBox::finished, this, [this] { erro_ = nullptr; });
    caixa->open();
}
