#include "base/rounding.h"

#include "base/text_format.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

/// 10 to the powers 0 to 18.
constexpr std::array<long double, 19> Powers_of_Ten = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,
                                                       1e7L,  1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L,
                                                       1e14L, 1e15L, 1e16L, 1e17L, 1e18L};

/// Up to this many decimals the product with the power of ten stays exact enough in extended precision.
constexpr int Largest_Product_Decimals = 13;
/// The offset 10^-(n + Text_Offset_Digits) that lifts a value off a half before it is printed.
constexpr int Text_Offset_Digits = 6;

/// Rounding through the printed text, for many decimals where the product would lose digits.
double Round_through_Text(double x, int n)
{
    const double lifted = x + std::pow(10.0, -(n + Text_Offset_Digits));
    char format[16];
    Format_Data_Text(format, sizeof format, "%%.%dlf", n);
    const int length = Format_Data_Text(nullptr, 0, format, lifted);
    if (length < 0) {
        return x;
    }
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    Format_Data_Text(text.data(), text.size(), format, lifted);
    return std::strtod(text.c_str(), nullptr);
}

} // namespace

int Exact_Decimals(double x, int fewest, int most)
{
    constexpr double exact = 5e-7;
    int decimals = fewest;
    while (decimals < most && std::fabs(x - Round_to_Decimals(x, decimals)) > exact) {
        ++decimals;
    }
    return decimals;
}

double Round_to_Decimals(double x, int n)
{
    if (n > Largest_Product_Decimals) {
        return Round_through_Text(x, n);
    }
    if (n >= 0) {
        const long double p = Powers_of_Ten[static_cast<std::size_t>(n)];
        return static_cast<double>(std::floor(static_cast<long double>(x) * p + 0.5L) / p);
    }
    const long double step = n >= -18 ? Powers_of_Ten[static_cast<std::size_t>(-n)] : 1e18L;
    return static_cast<double>(std::floor(static_cast<long double>(x) / step + 0.5L) * step);
}

double Judged_Utilisation(double U)
{
    if (std::fabs(U - 1.0) <= Utilisation_Noise) {
        return 1.0;
    }
    return U > 1.0 && U < Least_Exceeded_Utilisation ? Least_Exceeded_Utilisation : U;
}
