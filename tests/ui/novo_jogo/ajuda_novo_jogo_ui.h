#pragma once
// Shared pieces of the new-game screen tests: a small game folder written once per run, a session over
// it with its own options file, and small helpers to find widgets, read the program's message box and
// wait for the event loop.
#include "../../setup/ajuda_novo_jogo.h"
#include "../foto.h"
#include "setup/recursos_jogo.h"
#include "setup/sessao.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTest>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

inline constexpr std::int32_t argentina_teste = 11;
inline constexpr std::int32_t chile_teste = 42;
inline constexpr std::int32_t paraguai_teste = 150;
inline constexpr std::int32_t uruguai_teste = 195;

// `n` clubs of a country named <prefixo>000..
inline void grava_pais_teste(const std::filesystem::path& pasta, std::uint8_t pais,
                             const std::string& prefixo, int n) {
    for (int i = 0; i < n; ++i) {
        const std::string numero = std::to_string(i);
        clube_teste_ c;
        c.arquivo = prefixo + std::string(3 - std::min<std::size_t>(3, numero.size()), '0') + numero;
        c.pais = pais;
        c.nivel = static_cast<std::uint8_t>(3 + i % 20);
        grava_clube_teste(pasta, c);
    }
}

// The folder: Brazil 62 clubs (b000..), Argentina 42 (a000..), Uruguay 25 (u000..), Chile 21 (c000..),
// Paraguay 21 (p000..), and the name pool. No pictures: flags take the default picture.
inline const std::filesystem::path& pasta_novo_jogo_teste() {
    static std::unique_ptr<pasta_temporaria> pasta;
    if (!pasta) {
        pasta = std::make_unique<pasta_temporaria>();
        const auto& p = pasta->caminho();
        grava_brasil(p, 62);
        grava_pais_teste(p, argentina_teste, "a", 42);
        grava_pais_teste(p, uruguai_teste, "u", 25);
        grava_pais_teste(p, chile_teste, "c", 21);
        grava_pais_teste(p, paraguai_teste, "p", 21);
        grava_selecao_sem_elenco(p);
        grava_nomes_teste(p);
    }
    return pasta->caminho();
}

// A session over a game folder with an options file of its own.
struct sessao_teste {
    explicit sessao_teste(const std::filesystem::path& pasta = pasta_novo_jogo_teste(),
                          const std::string& opcoes = {}) {
        s.pasta = pasta;
        s.arquivo_opcoes = pasta_opcoes / "quintavo.ini";
        if (!opcoes.empty()) {
            std::ofstream f(s.arquivo_opcoes, std::ios::binary);
            f << "[opcoes]\n" << opcoes;
        }
        s.mundo.rng.semeia(42);
        carrega_ladrilho(s.recursos, pasta);
        carrega_bandeiras(s.recursos, pasta);
    }
    pasta_temporaria pasta_opcoes;
    sessao s;
};

template <class T> T* acha(const QObject* pai, const char* nome) {
    T* w = pai->findChild<T*>(QString::fromLatin1(nome));
    EXPECT_NE(w, nullptr) << nome;
    return w;
}

// Processes events until `pronto` holds or the time runs out.
inline bool espera_ate(const std::function<bool()>& pronto, int ms = 20000) {
    QElapsedTimer t;
    t.start();
    while (!pronto()) {
        if (t.elapsed() > ms) return false;
        QTest::qWait(10);
    }
    return true;
}

// The program's message box open over `pai`, or nullptr.
inline QMessageBox* mensagem_aberta(const QWidget* pai) {
    for (QMessageBox* m : pai->findChildren<QMessageBox*>(QStringLiteral("mensagem_novo_jogo")))
        if (m->isVisible()) return m;
    return nullptr;
}

inline void fecha_mensagem(QMessageBox* m) {
    m->accept();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
