#pragma once
// The game's "about" page, opened in the system browser from the link on the start screen.
#include <QString>

// The page itself, a small HTML document.
QString pagina_sobre_html();

// Writes the page into `pasta` (created when missing) as sobre.html; the file's path, or empty on failure.
QString grava_pagina_sobre(const QString& pasta);
