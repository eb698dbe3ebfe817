/*
 * Asks for the name of a save file and returns that name plus the extension once accepted. The
 * constructor builds the form and links the field to the "Salvar" button. salvar checks the name,
 * then either accepts at once or opens an overwrite question whose answer goes through escolhe.
 * confirmacao_ points to that question only while it is open. nome_arquivo_ is filled just before
 * accept, so a caller reads it after exec returns Accepted.
 */
#include "jogos_salvos/dialogo_nome_jogo.h"

#include "novo_jogo/tema_novo_jogo.h"
#include "persistence/lista_jogos.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

dialogo_nome_jogo::dialogo_nome_jogo(const std::filesystem::path& pasta, QWidget* pai)
    : QDialog(pai), pasta_(pasta) {
    setObjectName(QStringLiteral("dialogo_nome_jogo"));
    setWindowTitle(QStringLiteral("Salvar"));
    setStyleSheet(folha_estilo_novo_jogo());

    auto* titulo = new QLabel(QStringLiteral("Salvar jogo"), this);
    titulo->setObjectName(QStringLiteral("titulo"));
    QFont f = titulo->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.5);
    titulo->setFont(f);
    auto* texto = new QLabel(QStringLiteral("Como é a primeira vez que vai salvar você tem que escolher  um "
                                            "nome para o arquivo a ser salvo:"),
                             this);
    texto->setObjectName(QStringLiteral("texto"));
    texto->setWordWrap(true);

    campo_ = new QLineEdit(this);
    campo_->setObjectName(QStringLiteral("nome"));
    // Typing stops at maximo_nome_jogo characters; every other rule on the name is left to
    // nome_jogo_valido in salvar.
    campo_->setMaxLength(static_cast<int>(maximo_nome_jogo));
    aviso_ = new QLabel(QString::fromUtf8(erro_nome_jogo), this);
    aviso_->setObjectName(QStringLiteral("aviso_nome"));
    aviso_->setWordWrap(true);
    aviso_->setStyleSheet(QStringLiteral("color: #FF8080;"));
    aviso_->hide();

    salvar_ = new QPushButton(QStringLiteral("Salvar"), this);
    salvar_->setObjectName(QStringLiteral("salvar"));
    salvar_->setEnabled(false);
    salvar_->setDefault(true);
    // Each edit hides the warning and enables "Salvar" only while the text is non-empty, so the
    // button never sends an empty name to salvar.
    connect(campo_, &QLineEdit::textChanged, this, [this](const QString& t) {
        salvar_->setEnabled(!t.isEmpty());
        aviso_->hide();
    });
    connect(salvar_, &QPushButton::clicked, this, &dialogo_nome_jogo::salvar);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(salvar_);
    auto* l = new QVBoxLayout(this);
    l->addWidget(titulo);
    l->addWidget(texto);
    l->addWidget(campo_);
    l->addWidget(aviso_);
    l->addLayout(botoes);
    setFixedWidth(380);
}

void dialogo_nome_jogo::paintEvent(QPaintEvent*) {
    QPainter g(this);
    g.fillRect(rect(), cor_fundo_tela);
}

void dialogo_nome_jogo::salvar() {
    // A second press while the overwrite question is open does nothing, so only one question
    // exists at a time. Enter presses the default "Salvar" button, so this can happen.
    if (confirmacao_) return;
    const std::string nome = campo_->text().toStdString();
    if (nome.empty()) return;
    // The name becomes a file of the save folder and nothing else.
    if (!nome_jogo_valido(nome)) {
        aviso_->show();
        return;
    }
    const std::string arquivo = nome + extensao_jogo;
    std::error_code ec;
    // With the error_code overload, a failed check reads as "no file", so the name is taken
    // without asking.
    if (!std::filesystem::exists(caminho_jogo(pasta_, arquivo), ec)) {
        escolhe(arquivo);
        return;
    }
    auto* caixa =
        new QMessageBox(QMessageBox::Question, QStringLiteral("Confirmação"),
                        QStringLiteral("O arquivo já existe, sobrescreve-lo?"), QMessageBox::NoButton, this);
    caixa->setObjectName(QStringLiteral("confirmacao"));
    QPushButton* sim = caixa->addButton(QStringLiteral("Sim"), QMessageBox::YesRole);
    sim->setObjectName(QStringLiteral("sim"));
    QPushButton* nao = caixa->addButton(QStringLiteral("Não"), QMessageBox::NoRole);
    nao->setObjectName(QStringLiteral("nao"));
    // Both Enter and Esc answer "Não", so overwriting needs an explicit click on "Sim".
    caixa->setDefaultButton(nao);
    caixa->setEscapeButton(nao);
    caixa->setAttribute(Qt::WA_DeleteOnClose);
    confirmacao_ = caixa;
    connect(caixa, &QMessageBox::finished, this, [this, caixa, sim, arquivo] {
        // Cleared before the answer is read, so "Salvar" works again whichever button closed the
        // box.
        confirmacao_ = nullptr;
        // "Não" leaves the name to be changed.
        if (caixa->clickedButton() == sim) escolhe(arquivo);
    });
    caixa->open();
}

void dialogo_nome_jogo::escolhe(const std::string& nome_arquivo) {
    // Stored before accept so the caller finds it as soon as exec returns.
    nome_arquivo_ = nome_arquivo;
    accept();
}
