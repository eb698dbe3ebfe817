#pragma once
// "Carregar jogo", opened from the start screen: the saved games of the "sav" folder in name order, the
// preview of the selected one (coach, club, year and "Próximo Jogo:", or "arquivo inválido"), "Apagar "
// with its question, "Cancelar" and "Carregar". Loading replaces the session's world only when the whole
// file passed its checks; the dialog is then accepted.
#include "setup/sessao.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QMessageBox;
class QPushButton;

class tela_carregar : public QDialog {
    Q_OBJECT
  public:
    explicit tela_carregar(sessao& s, QWidget* pai = nullptr);

    QListWidget* lista() const { return lista_; }
    QLabel* tecnico() const { return tecnico_; }
    QLabel* clube() const { return clube_; }
    QLabel* ano() const { return ano_; }
    QLabel* proximo_jogo() const { return proximo_; }
    QPushButton* botao_apagar() const { return apagar_; }
    QPushButton* botao_cancelar() const { return cancelar_; }
    QPushButton* botao_carregar() const { return carregar_; }
    // The question of "Apagar " and the error of "Carregar", while open.
    QMessageBox* pergunta() const { return pergunta_; }
    QMessageBox* erro() const { return erro_; }

    // Lists the folder again.
    void preenche();
    // "Carregar": the selected file into the session's world; accepted on success, the error otherwise.
    void carregar();

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    void mostra_previa();
    void apagar();
    void mostra_erro(const QString& texto);
    std::string selecionado() const;

    sessao& sessao_;
    QListWidget* lista_ = nullptr;
    QLabel* tecnico_ = nullptr;
    QLabel* clube_ = nullptr;
    QLabel* ano_ = nullptr;
    QLabel* proximo_ = nullptr;
    QPushButton* apagar_ = nullptr;
    QPushButton* cancelar_ = nullptr;
    QPushButton* carregar_ = nullptr;
    QMessageBox* pergunta_ = nullptr;
    QMessageBox* erro_ = nullptr;
};
