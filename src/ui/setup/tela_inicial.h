#pragma once
// The start screen: a borderless 514 x 288 splash with the three menu entries, the exit area and the link
// to the "about" page. Creating it runs the program's start-up steps; it lives for the whole run and
// closing it ends the program. Its entries only say what the player chose; the game's flow opens the rest.
#include "setup/sessao.h"

#include <QUrl>
#include <QWidget>
#include <functional>

class botao_imagem;
class QMessageBox;
class QPushButton;

class tela_inicial : public QWidget {
    Q_OBJECT
  public:
    explicit tela_inicial(sessao& s, QWidget* pai = nullptr);

    botao_imagem* botao_novo_jogo() const { return novo_jogo_; }
    botao_imagem* botao_carregar_jogo() const { return carregar_jogo_; }
    botao_imagem* botao_editor_equipes() const { return editor_equipes_; }

    // Writes the "about" page and opens it in the system browser.
    void abre_pagina_sobre();
    // Who opens links (the system browser by default; tests put a recorder here).
    void define_abridor_links(std::function<bool(const QUrl&)> abridor) { abridor_ = std::move(abridor); }

    // The large-fonts warning is due at any resolution other than 96 dots per inch.
    static bool precisa_aviso_fontes(double pontos_por_polegada);
    // Shows the warning, once per run, when `pontos_por_polegada` asks for it; true when it showed it now.
    bool avisa_fontes(double pontos_por_polegada);
    bool aviso_fontes_mostrado() const { return aviso_fontes_mostrado_; }

    // ---- "Restaurar base padrão": the default database back into the game folder ----
    QPushButton* botao_restaurar_base() const { return restaurar_base_; }
    // Restores it now; the box that tells the player how it went.
    QMessageBox* restaura_base();

  signals:
    // "Novo Jogo" (the game's flow opens the new-game screens).
    void novo_jogo_pedido();
    // "Carregar Jogo" (the game's flow opens the load screen).
    void carregar_jogo_pedido();

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    bool event(QEvent* evento) override;

  private:
    void prepara();
    void monta_menu();
    void centraliza();
    void monta_restaurar_base();

    sessao& sessao_;
    QPixmap abertura_;
    botao_imagem* novo_jogo_ = nullptr;
    botao_imagem* carregar_jogo_ = nullptr;
    botao_imagem* editor_equipes_ = nullptr;
    QPushButton* restaurar_base_ = nullptr;
    std::function<bool(const QUrl&)> abridor_;
    bool aviso_fontes_mostrado_ = false;
    bool ja_ativada_ = false;
    bool apertou_saida_ = false, apertou_link_ = false;
};
