// Owners of the handles SDL and its companion libraries hand out. Each is a
// std::unique_ptr whose deleter is the library's own free call, so a handle
// is released once, on every path out of a scope, exceptions included, and a
// moved-from owner releases nothing. Code outside this header never calls an
// SDL destroy or free function itself: it keeps one of these, and passes
// `.get()` to the SDL calls that only borrow the handle.
//
// Releasing a texture or a renderer needs the video subsystem still running;
// members that own them are declared after whatever shuts the subsystem down,
// so they go first.
#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <SDL2/SDL_ttf.h>

#include <memory>

namespace eng::sdl {

/// Calls `Free` on a handle that is not null.
template <auto Free>
struct FreeWith {
  template <class T>
  void operator()(T* handle) const {
    if (handle) Free(handle);
  }
};

using Window = std::unique_ptr<SDL_Window, FreeWith<&SDL_DestroyWindow>>;
using Renderer = std::unique_ptr<SDL_Renderer, FreeWith<&SDL_DestroyRenderer>>;
using Texture = std::unique_ptr<SDL_Texture, FreeWith<&SDL_DestroyTexture>>;
using Surface = std::unique_ptr<SDL_Surface, FreeWith<&SDL_FreeSurface>>;
/// Closing a stream can fail only for a written one; these are read.
using ReadStream = std::unique_ptr<SDL_RWops, FreeWith<&SDL_RWclose>>;
using GameController = std::unique_ptr<SDL_GameController, FreeWith<&SDL_GameControllerClose>>;
using Joystick = std::unique_ptr<SDL_Joystick, FreeWith<&SDL_JoystickClose>>;
using Font = std::unique_ptr<TTF_Font, FreeWith<&TTF_CloseFont>>;
using SoundChunk = std::unique_ptr<Mix_Chunk, FreeWith<&Mix_FreeChunk>>;
using Music = std::unique_ptr<Mix_Music, FreeWith<&Mix_FreeMusic>>;

}  // namespace eng::sdl
