#pragma once
// The read mark of the inbox, drawn by the program: a closed envelope with a gold seal for a message
// not read yet, an open one for a message already read. Each is drawn once and kept.
#include <QPixmap>

QPixmap icone_email(bool lido);
