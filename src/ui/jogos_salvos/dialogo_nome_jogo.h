#pragma once
// "Salvar jogo": the name of the game's file, asked on its first save. "Salvar" is enabled while the field
// holds something; a name that could not be a file of the save folder is refused with a message; a name
// whose file exists asks "O arquivo já existe, sobrescreve-lo?" ("Não" goes back to the name).
#include <QDialog>
#include <filesystem>
#include <string>

class QLabel;
class QLineEdit;
class QMessageBox;
class QPushButton;

class dialogo_nome_jogo : public QDialog {
    Q_OBJECT
  public:
    // `pasta`: the game folder, whose "sav" folder holds the saved games.
    explicit dialogo_nome_jogo(const std::filesystem::path& pasta, QWidget* pai = nullptr);

    QLineEdit* campo() const { return campo_; }
    QPushButton* botao_salvar() const { return salvar_; }
    // The invalid-name message under the field (hidden while the name is fine).
    QLabel* aviso() const { return aviso_; }
    // "Confirmação", while it is open.
    QMessageBox* confirmacao() const { return confirmacao_; }
    // The file name chosen (name + ".s15"), once the dialog was accepted.
    const std::string& nome_arquivo() const { return nome_arquivo_; }

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    void salvar();
    void escolhe(const std::string& nome_arquivo);

    std::filesystem::path pasta_;
    QLineEdit* campo_ = nullptr;
    QPushButton* salvar_ = nullptr;
    QLabel* aviso_ = nullptr;
    QMessageBox* confirmacao_ = nullptr;
    std::string nome_arquivo_;
};
