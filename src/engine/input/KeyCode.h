/*
 * Numbers the keys from 0 without gaps; Count must stay last because it sizes key arrays.
 */
#pragma once
namespace engine {

enum class KeyCode {
    None, Escape, LeftArrow, RightArrow, UpArrow, DownArrow, Space, Return, F11,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Count
};

}  // namespace engine
