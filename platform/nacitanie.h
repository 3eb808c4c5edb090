#pragma once

#include <QImage>
#include <string>

// Largest picture accepted, in each direction; larger ones are refused before any allocation.
constexpr int najvacsiRozmerObrazka = 8192;

// Reads a picture file: ".jpg"/".jpeg" through libjpeg, everything else as a Windows bitmap.
// Throws TchybaObrazka naming the file when it is missing, unreadable, truncated, corrupt, of
// another format or too large.
QImage nacitajObrazok(const std::string& subor);

QImage nacitajJpeg(const std::string& subor);
QImage nacitajBmp(const std::string& subor);
