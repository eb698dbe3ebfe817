#pragma once
// The human coaches' list ("Técnicos", with "Remover selecionado" and "Adicionar novo" and its dialog)
// and the coach ranking ("Ranking de Técnicos").
#include "careers/carreira_tecnico.h"
#include "match/tema_partida.h"

#include <cstdint>
#include <filesystem>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// "Nome do novo técnico:" (up to 25 characters; "OK" only with a name) and "Nacionalidade:" (the
// countries, "Brasil" first chosen).
class dialogo_novo_tecnico : public janela_partida {
    Q_OBJECT
  public:
    dialogo_novo_tecnico(const recursos_jogo& recursos, QWidget* pai = nullptr);
    QLineEdit* nome() const { return nome_; }
    QComboBox* nacionalidade() const { return nacionalidade_; }
    QPushButton* ok() const { return ok_; }

  private:
    QLineEdit* nome_ = nullptr;
    QComboBox* nacionalidade_ = nullptr;
    QPushButton* ok_ = nullptr;
};

class tela_tecnicos : public janela_partida {
    Q_OBJECT
  public:
    tela_tecnicos(Mundo& m, const recursos_jogo& recursos, QWidget* pai = nullptr);
    QTableWidget* lista() const { return lista_; }
    QLabel* contagem() const { return contagem_; }
    // Runs the new-coach dialog (tests may drive it through this hook, called as it opens).
    void define_ao_abrir_novo(std::function<void(dialogo_novo_tecnico&)> f) { ao_abrir_novo_ = std::move(f); }
    // The last message shown ("" none).
    QString ultima_mensagem() const { return mensagem_; }

  private:
    void preenche();
    void remove();
    void adiciona();
    void avisa(const QString& texto);

    Mundo& m_;
    const recursos_jogo& recursos_;
    QTableWidget* lista_ = nullptr;
    QLabel* contagem_ = nullptr;
    QPushButton* adicionar_ = nullptr;
    QString mensagem_;
    std::function<void(dialogo_novo_tecnico&)> ao_abrir_novo_;
};

class tela_ranking_tecnicos : public janela_partida {
    Q_OBJECT
  public:
    tela_ranking_tecnicos(const Mundo& m, const recursos_jogo& recursos, std::filesystem::path pasta,
                          QWidget* pai = nullptr);
    QComboBox* paises() const { return paises_; }
    QTableWidget* lista() const { return lista_; }
    QLabel* detalhes() const { return detalhes_; }
    // The selected coach's career pages: "<<" and ">>", each hidden where there is no page that way.
    QPushButton* botao_anterior() const { return anterior_; }
    QPushButton* botao_proximo() const { return proximo_; }
    // Entry 0 is the world ranking, then the countries in play.
    void mostra(int entrada);

  private:
    void mostra_tecnico(int linha);
    void mostra_pagina(std::int32_t inicio);

    const Mundo& m_;
    std::filesystem::path pasta_;
    QComboBox* paises_ = nullptr;
    QTableWidget* lista_ = nullptr;
    QLabel* detalhes_ = nullptr;
    QPushButton* anterior_ = nullptr;
    QPushButton* proximo_ = nullptr;
    std::vector<std::int32_t> tecnicos_;
    std::int32_t tecnico_mostrado_ = -1;
    pagina_carreira_ pagina_;
};
