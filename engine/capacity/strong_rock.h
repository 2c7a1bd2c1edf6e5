// Strong rock sockets (types 4 and 7): unit side resistance from the weaker
// of the rock's and the concrete's compressive strength, and base
// resistance from the rock strength reduced for the spacing and the opening
// of its discontinuities.
#pragma once

namespace korvan {

struct StrongRockSide {
  double coefficient = 0.0;   // 0.15 for weak strengths, 2.5 above 280 psi
  double strengthTerm = 0.0;  // psf; the frictional stress on the socket wall
};

// Side coefficient and strength term for compressive strengths of rock qur
// and concrete qucon (psf). A socket of type 4 under compression in rock
// above 1000 psi is designed for end bearing: it gets no strength term.
StrongRockSide strongRockSide(int type, double qur, double qucon, bool compression);

// Base resistance (tons) of a socket of diameter ds (ft) in rock of
// strength qu (psf) with discontinuities of spacing (ft) and thickness
// (ft). A spacing of 0 or less gives no base resistance.
double strongRockBaseTons(double qu, double spacing, double thickness, double ds);

// A socket of type 4 carries end bearing only in rock above 1000 psi.
bool strongRockCarriesBase(int type, double qur, double qucon);

}  // namespace korvan
